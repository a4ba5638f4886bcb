// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// Runs the hangul-font tool as a font designer would.
#include "fixturefont.h"
#include "toolrun.h"

#include <gtest/gtest.h>

#include <png.h>

#include <cstdint>
#include <vector>

namespace hangul {
namespace {

using testsupport::ToolRun;

// Runs the tool with arguments; prefix is shell text put before it ("cd DIR && ").
ToolRun runTool(const std::string& arguments, const std::string& prefix = {})
{
    return testsupport::runTool(prefix + HANGUL_FONT_TOOL + " " + arguments);
}

// Single quotes keep spaces and shell characters in a path literal; the path itself must not
// contain a single quote.
std::string quoted(const std::filesystem::path& path)
{
    return "'" + path.string() + "'";
}

TEST(HangulFontTool, ChecksFontFiles)
{
    const ToolRun good
        = runTool("check " + quoted(test::writeScratchFile("tool-good.txt", test::makeFontFile())));
    // 859 is the number of glyph rows: the 939 lines less the title, 5 section headings and 74
    // glyph headings.
    EXPECT_EQ(good.out, "ok 859\n");
    EXPECT_EQ(good.status, 0);

    std::string file = test::makeFontFile();
    // The 9 characters replaced are the five digits with the CR LF on either side. Matching both
    // line ends keeps the edit to a whole line.
    file.replace(file.find("\r\n30101\r\n"), 9, "\r\n30101 \r\n"); // line 481
    const ToolRun bad = runTool("check " + quoted(test::writeScratchFile("tool-bad.txt", file)));
    EXPECT_EQ(bad.out, "'$30101 ' は数値ではありません.\nline 481\n");
    EXPECT_EQ(bad.status, 1);

    const ToolRun missing = runTool("check /nonexistent/HnglFont.txt");
    EXPECT_EQ(missing.out, "ファイルが見つかりません.\nfile: /nonexistent/HnglFont.txt\n");
    EXPECT_EQ(missing.status, 1);
}

// Outside the run folder the default font file is not found: the program's
// message alone would not tell a font designer which file, or where it was
// looked for, or how to name another.
TEST(HangulFontTool, AMissingFontFileIsNamed)
{
    const std::filesystem::path empty
        = std::filesystem::temp_directory_path() / "hangul-font-empty";
    std::filesystem::create_directories(empty);
    const std::string inEmpty = "cd " + quoted(empty) + " && ";
    // A relative path is reported with the folder it was looked up in; the absolute path in the
    // test above is printed alone. The hint about --font belongs to the default file only, so the
    // last case, which already names a font, expects no hint.
    const std::string where = "file: Data/HnglFont.txt (in " + empty.string() + ")\n"
        + "name the font file with --font FILE\n";
    const struct
    {
        const char* command;
        std::string out;
    } cases[] = {
        { "check", "ファイルが見つかりません.\n" + where },
        { "dump", "hangul-font: ファイルが見つかりません.\n" + where },
        { "render --hex '5F B0'", "hangul-font: ファイルが見つかりません.\n" + where },
        { "dump --font Fonts/Mine.txt",
            "hangul-font: ファイルが見つかりません.\nfile: Fonts/Mine.txt (in " + empty.string()
                + ")\n" },
    };
    for (const auto& c : cases) {
        const ToolRun run = runTool(c.command, inEmpty);
        EXPECT_EQ(run.out, c.out) << c.command;
        EXPECT_EQ(run.status, 1) << c.command;
    }
}

TEST(HangulFontTool, RendersCellsTextAndCursor)
{
    const auto font = quoted(test::writeScratchFile("tool-render.txt", test::makeFontFile()));
    // Consonant alone (its built-in glyph), a text cell, then an empty cell.
    const ToolRun run = runTool("render --font " + font + " --hex '5F 41 5F AF'");
    EXPECT_EQ(run.status, 0) << run.out;
    // The text cell is reported as a line of its own: it starts at x = 16, after the consonant's
    // cell, and 20 41 20 are its characters in hex.
    const auto textLine = run.out.find("text 16 0 20 41 20\n");
    EXPECT_NE(textLine, std::string::npos) << run.out;
    EXPECT_TRUE(run.out.ends_with("DrawX 48\n")) << run.out;
    // 17 pixel rows, each as wide as the final DrawX.
    std::size_t rows = 0;
    // Steps from line to line up to the text line. Three cells of 16 pixels make each row 48
    // characters wide, equal to the final DrawX.
    for (std::size_t at = 0; at < textLine; at = run.out.find('\n', at) + 1, ++rows)
        EXPECT_EQ(run.out.find('\n', at) - at, 48u);
    // A lone consonant sits one pixel lower than a syllable, so its 16 rows reach into a
    // seventeenth.
    EXPECT_EQ(rows, 17u);
}

// Reads a PNG back with libpng as 8-bit grey; empty when it cannot be read.
std::vector<std::uint8_t> readGreyPng(const std::filesystem::path& path, int& width, int& height)
{
    png_image image {};
    // libpng's simplified read refuses an image whose version isn't set before the call.
    image.version = PNG_IMAGE_VERSION;
    std::vector<std::uint8_t> pixels;
    if (png_image_begin_read_from_file(&image, path.c_str())) {
        // The format must be chosen before the size is computed, because PNG_IMAGE_SIZE depends on
        // it. One grey byte per pixel with a row stride of 0 packs the rows tightly, so a caller
        // can index y * width + x.
        image.format = PNG_FORMAT_GRAY;
        pixels.resize(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
            pixels.clear();
    }
    png_image_free(&image);
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return pixels;
}

// The picture holds exactly the pixels of the text rendering, each a
// scale x scale block, black on white.
TEST(HangulFontTool, RendersAPngThatReadsBackAsTheCells)
{
    const auto font = quoted(test::writeScratchFile("tool-png.txt", test::makeFontFile()));
    const std::string text = "--font " + font + " --hex '5F B0 A2 B4'";
    const ToolRun ascii = runTool("render " + text);
    std::vector<std::string> rows;
    // The pixel rows come first in the output, so collecting ends at the first line that starts
    // with "text " or "DrawX ".
    for (std::size_t at = 0; at < ascii.out.size() && ascii.out.compare(at, 5, "text ") != 0
         && ascii.out.compare(at, 6, "DrawX ") != 0;) {
        const std::size_t end = ascii.out.find('\n', at);
        rows.push_back(ascii.out.substr(at, end - at));
        at = end + 1;
    }
    ASSERT_EQ(rows.size(), 17u) << ascii.out;

    // Must equal the number given to --scale below, since the size and pixel checks divide by it.
    constexpr int Scale = 3;
    const auto png = std::filesystem::temp_directory_path() / "hangul-font-test.png";
    const ToolRun run = runTool("render " + text + " --png " + quoted(png) + " --scale 3");
    // The picture's path is the same in every run, so without this check a file left by an earlier
    // run could be read instead.
    ASSERT_EQ(run.status, 0) << run.out;
    int width = 0, height = 0;
    const std::vector<std::uint8_t> pixels = readGreyPng(png, width, height);
    ASSERT_FALSE(pixels.empty());
    // The loops below index rows by the picture's size, so a mismatch has to end the test here.
    ASSERT_EQ(width, static_cast<int>(rows[0].size()) * Scale);
    ASSERT_EQ(height, 17 * Scale);
    int black = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Integer division maps each block to one character: x 0 to 2 read column 0, and x 3
            // to 5 read column 1. A dot is a clear pixel.
            const bool set = rows[y / Scale][x / Scale] != '.';
            ASSERT_EQ(pixels[y * width + x], set ? 0 : 255) << x << "," << y;
            black += set;
        }
    }
    // Without this, an empty rendering and an all-white picture would agree and pass.
    EXPECT_GT(black, 0);

    const ToolRun unwritable = runTool("render " + text + " --png /nonexistent/dir/x.png");
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_EQ(unwritable.out, "hangul-font: /nonexistent/dir/x.png: cannot write\n");
}

TEST(HangulFontTool, DumpsEverySetAndTheSelectors)
{
    const auto font = quoted(test::writeScratchFile("tool-dump.txt", test::makeFontFile()));
    const ToolRun run = runTool("dump --font " + font);
    EXPECT_EQ(run.status, 0);
    // The leading line feed ties the match to the start of a line, and the space after the name
    // keeps InitialLvF from matching.
    EXPECT_NE(run.out.find("\nInitialLv 1 10101 10102 10103 "), std::string::npos);
    // The line feed after 60308 shows that the glyph is dumped with exactly its 8 rows.
    EXPECT_NE(run.out.find("\nCompoundStroke 3 60301 60302 60303 60304 60305 60306 60307 60308\n"),
        std::string::npos);
    // A selector line gives the index and then the value: entry 3 of CompoundToLv is 9.
    EXPECT_NE(run.out.find("\nCompoundToLv 3 9\n"), std::string::npos);
    EXPECT_TRUE(run.out.ends_with("CompoundToStroke 8 0\n"));
}

TEST(HangulFontTool, EncodesAndDecodes)
{
    EXPECT_EQ(runTool("encode 한글").out, "AE B0 C8 5F C2 CC\n");
    // Decoding takes the very bytes that encoding gave, so the pair checks a full round trip.
    EXPECT_EQ(runTool("decode 'AE B0 C8 5F C2 CC'").out, "한글\n");
    // This character isn't Hangul, so it can't be encoded, and the message has to name it by code
    // point.
    const ToolRun bad = runTool("encode 漢");
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.out.find("U+6F22"), std::string::npos) << bad.out;
    EXPECT_EQ(runTool("frobnicate").status, 2);
}

} // namespace
} // namespace hangul
