# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanmire developers
#
# Thin wrapper around CMake. `make run` and `make test` do the whole set-up
# on a fresh Debian machine.

BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench font clean

all: build

deps:
	@bash tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@cd $(BUILD)/run && ./hanmire

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@$(BUILD)/bench/hangul_bench
	@$(BUILD)/bench/waitms_bench
	@$(BUILD)/bench/wavfile_bench
	@$(BUILD)/bench/kana_bench
	@xvfb-run -a -s "-screen 0 1024x768x24" $(BUILD)/bench/startup_bench
	@xvfb-run -a -s "-screen 0 1024x768x24" $(BUILD)/bench/chartrow_bench

# Rewrites data/HnglFont.txt from the glyph designs in data/glyphs/.
font: build
	@cp $(BUILD)/generated/HnglFont.txt data/HnglFont.txt && echo "data/HnglFont.txt updated"

clean:
	@rm -rf $(BUILD)

# A learner's run through the real program under Xvfb, with sound to a null
# sink and the accessibility bus; screenshots in $(BUILD)/learner-e2e/.
.PHONY: e2e
e2e: build
	@xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- \
		bash tests/app/learner_e2e.sh $(BUILD)/run $(BUILD)/tests/app/e2eshot $(BUILD)/learner-e2e
