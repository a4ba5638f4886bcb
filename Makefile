# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanmire developers
#
# Thin wrapper around CMake. `make run` and `make test` do the whole set-up
# on a fresh Debian machine.

BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# The clang build with AddressSanitizer, UndefinedBehaviorSanitizer and the
# libFuzzer targets; FUZZ_SECONDS is how long `make fuzz` runs each target.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 300

.PHONY: all deps configure build run test bench font package fuzz-configure fuzz sanitize clean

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
	@QT_QPA_PLATFORM=offscreen $(BUILD)/bench/render_bench
	@$(BUILD)/bench/waitms_bench
	@$(BUILD)/bench/wavfile_bench
	@$(BUILD)/bench/kana_bench
	@$(BUILD)/bench/pronounce_bench
	@taskset -c 0,1 $(BUILD)/bench/voice_bench
	@$(BUILD)/bench/strokes_bench
	@$(BUILD)/bench/practice_bench
	@QT_QPA_PLATFORM=offscreen $(BUILD)/bench/writing_bench
	@xvfb-run -a -s "-screen 0 1024x768x24" $(BUILD)/bench/startup_bench
	@xvfb-run -a -s "-screen 0 1024x768x24" $(BUILD)/bench/chartrow_bench
	@bash tools/start-sound-server.sh && xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb $(BUILD)/bench/reading_bench

# Rewrites data/HnglFont.txt from the glyph designs in data/glyphs/.
font: build
	@cp $(BUILD)/generated/HnglFont.txt data/HnglFont.txt && echo "data/HnglFont.txt updated"

# The Debian package of the program, in $(BUILD)/ (installs under /usr).
package: configure
	@bash tools/install-deps.sh --package
	@cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)
	@cd $(BUILD) && cpack -G DEB >/dev/null && ls -l $(CURDIR)/$(BUILD)/hanmire_*.deb

fuzz-configure:
	@bash tools/install-deps.sh --sanitizers
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DHANMIRE_FUZZ=ON \
		-DHANMIRE_BENCH=OFF $(CMAKE_FLAGS) >/dev/null

# Runs every fuzz target for FUZZ_SECONDS, one after the other, seeded from the
# shipped files and the generated run folder.
fuzz: fuzz-configure
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets assets run_data
	@bash fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The whole test suite built and run with the sanitizers.
sanitize: fuzz-configure
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@cd $(FUZZ_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

clean:
	@rm -rf $(BUILD) $(FUZZ_BUILD)

# A learner's run through the real program under Xvfb, with sound to a null
# sink and the accessibility bus; screenshots in $(BUILD)/learner-e2e/.
.PHONY: e2e
e2e: build
	@xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- \
		bash tests/app/learner_e2e.sh $(BUILD)/run $(BUILD)/tests/app/e2eshot $(BUILD)/learner-e2e

# Screenshots of each page of 第２課 as it first opens, into docs/pages/.
.PHONY: page-shots
page-shots: build
	@xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- \
		bash tests/app/learner_e2e.sh $(BUILD)/run $(BUILD)/tests/app/e2eshot \
		$(BUILD)/page-shots lesson2-pages
	@cp $(BUILD)/page-shots/lesson2-pages/lesson2-*.png docs/pages/
