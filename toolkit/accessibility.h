// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

namespace toolkit {

// Gives screen readers the roles of the toolkit's own controls: a picture
// control is a graphic, a paint box is static text (its accessible name is
// the words drawn on it), or a filler while it has no name, as the drawing
// under buttons that read for themselves. Without this both read as unnamed
// "filler". Safe to call any number of times; the controls call it when they
// are made.
void registerAccessibleRoles();

} // namespace toolkit
