// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "fixtures.h"

#include "platform/mediaerrors.h"
#include "toolkit/bitmap.h"
#include "toolkit/paintbox.h"
#include "toolkit/picture.h"
#include "toolkit/picturebutton.h"

#include <QAccessible>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testsupport::TemporaryCurrentDir;
using testsupport::writeBmp;

// Follows a bitmap from disk to screen: finding the file though slashes or letter case differ,
// reporting failures by path, clearing the key colour, and showing the result in the controls.
// File tests first make a temporary current folder, because the names they write and load are
// relative. The parameterised tests run one body over a table of cases and build readable test
// names from it. The last test asks Qt's accessibility layer which role and name the two controls
// report.
struct Resolution
{
    const char* name;
    const char* onDisk;
    const char* asWritten;
    bool found;
};

// GoogleTest finds this by argument lookup and prints the case's name on a failure; without it the
// struct would be dumped as bytes.
void PrintTo(const Resolution& resolution, std::ostream* out)
{
    *out << resolution.name;
}

class BitmapResolution : public ::testing::TestWithParam<Resolution>
{
};

TEST_P(BitmapResolution, FindsTheFileAsTheTablesWriteIt)
{
    TemporaryCurrentDir dir;
    writeBmp(QString::fromLatin1(GetParam().onDisk));
    if (GetParam().found) {
        // 8 by 8 is what writeBmp makes when no size is given, so a match shows that the file was
        // decoded and not just located.
        EXPECT_EQ(toolkit::loadBitmap(GetParam().asWritten).size(), QSize(8, 8));
    } else {
        try {
            toolkit::loadBitmap(GetParam().asWritten);
            FAIL() << "no error raised";
        } catch (const platform::FileOpenError& error) {
            // The path is reported as the learner finds it, with "/".
            std::string shown = GetParam().asWritten;
            std::replace(shown.begin(), shown.end(), '\\', '/');
            // The right side is a std::string, so this compares text and not pointers. The
            // "Missing" case expects Images/ma.bmp inside the message.
            EXPECT_EQ(error.what(), "ファイル " + shown + " は開けません");
        }
    }
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation. In "WrongFolder" the picture exists under Sounds, which must not satisfy a request
// for Images.
INSTANTIATE_TEST_SUITE_P(Paths, BitmapResolution,
    ::testing::Values(Resolution { "Exact", "Images/a_1.bmp", "Images\\a_1.bmp", true },
        Resolution { "FileCaseDiffers", "Images/speaker.bmp", "Images\\Speaker.BMP", true },
        Resolution { "FolderCaseDiffers", "images/qa.bmp", "Images\\qa.bmp", true },
        Resolution { "ForwardSlash", "Images/mi.bmp", "Images/mi.bmp", true },
        Resolution { "Missing", "Images/mi.bmp", "Images\\ma.bmp", false },
        Resolution { "WrongFolder", "Sounds/mi.bmp", "Images\\mi.bmp", false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Bitmap, ReportsAFileThatIsNoPictureLikeAMissingOne)
{
    TemporaryCurrentDir dir;
    testsupport::writeFile("Images/a.bmp", "BM this is not a bitmap");
    EXPECT_THROW(toolkit::loadBitmap("Images\\a.bmp"), platform::FileOpenError);
    // The box names the damaged file as it stands on disk.
    testsupport::writeFile("Images/Speaker.bmp", "");
    // The request says speaker.bmp while the disk has Speaker.bmp, and the message must carry the
    // disk's spelling. EXPECT_THROW could not look at the text.
    try {
        toolkit::loadBitmap("Images\\speaker.bmp");
        FAIL() << "no error raised";
    } catch (const platform::FileOpenError& error) {
        EXPECT_STREQ(error.what(), "ファイル Images/Speaker.bmp は開けません");
    }
}

TEST(Bitmap, BottomLeftColourBecomesTransparent)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    image.setPixelColor(0, 1, Qt::green); // the key colour
    // This pixel touches no other green one, so a fill spreading from the corner would miss it:
    // the key is to be cleared wherever it occurs.
    image.setPixelColor(2, 0, Qt::green);
    const QImage result = toolkit::withTransparentBackground(image);
    EXPECT_EQ(qAlpha(result.pixel(0, 1)), 0);
    EXPECT_EQ(qAlpha(result.pixel(2, 0)), 0);
    EXPECT_EQ(result.pixelColor(1, 1), QColor(Qt::blue));
}

// Whatever a bitmap decodes to, keying gives the same pixels: the key
// colour cleared, every other pixel opaque in its own colour, premultiplied.
class KeyedFormats : public ::testing::TestWithParam<QImage::Format>
{
};

TEST_P(KeyedFormats, KeyClearedOthersKeptOpaque)
{
    // Three colours in all, so the trip through an Indexed8 palette loses nothing and one expected
    // result serves for each format.
    QImage source(4, 3, QImage::Format_RGB32);
    source.fill(QColor(0x10, 0x20, 0x30));
    source.setPixelColor(1, 1, QColor(0xFF, 0xFF, 0xFF)); // not the key
    source.setPixelColor(0, 2, QColor(0x00, 0x80, 0x00)); // the key, bottom left
    source.setPixelColor(3, 0, QColor(0x00, 0x80, 0x00));
    const QImage result = toolkit::withTransparentBackground(source.convertToFormat(GetParam()));
    // Must hold before the loop, which reads the scan lines as 32-bit words.
    ASSERT_EQ(result.format(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const QRgb stored = reinterpret_cast<const QRgb*>(result.constScanLine(y))[x];
            const bool key = (x == 0 && y == 2) || (x == 3 && y == 0);
            // A cleared pixel must be zero in its colour bits too, not just in alpha. At full
            // alpha, premultiplied and plain values agree, so 0x10, 0x20, 0x30 is stored as
            // 0xFF102030.
            EXPECT_EQ(stored, key ? 0u : source.pixel(x, y) | 0xFF000000u) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bitmap, KeyedFormats,
    ::testing::Values(QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888,
        QImage::Format_Indexed8, QImage::Format_ARGB32_Premultiplied),
    [](const auto& info) {
        // A format added to the list needs its own case here: the default would give it the
        // premultiplied format's name, and GoogleTest refuses duplicate names.
        switch (info.param) {
        case QImage::Format_RGB32:
            return std::string("Rgb32");
        case QImage::Format_ARGB32:
            return std::string("Argb32");
        case QImage::Format_RGB888:
            return std::string("Rgb888");
        case QImage::Format_Indexed8:
            return std::string("Indexed8");
        default:
            return std::string("Argb32Premultiplied");
        }
    });

TEST(PictureControls, FailedLoadKeepsWhatWasShown)
{
    TemporaryCurrentDir dir;
    writeBmp("Images/a.bmp", 5, 7);
    toolkit::Picture picture;
    toolkit::PictureButton button;
    EXPECT_FALSE(picture.hasPicture());
    EXPECT_FALSE(button.hasGlyph());
    picture.loadFromFile("Images\\a.bmp");
    button.loadGlyph("Images\\a.bmp");
    // A failing load must throw before it replaces anything; the 5 by 7 sizes checked below belong
    // to the first file.
    EXPECT_THROW(picture.loadFromFile("Images\\b.bmp"), platform::FileOpenError);
    EXPECT_THROW(button.loadGlyph("Images\\b.bmp"), platform::FileOpenError);
    EXPECT_EQ(picture.image().size(), QSize(5, 7));
    EXPECT_EQ(button.glyph().size(), QSize(5, 7));
}

TEST(PictureControls, StretchedTransparentPictureFillsItsBoxOverTheBackground)
{
    TemporaryCurrentDir dir;
    writeBmp("Images/a.bmp", 4, 4, Qt::red);
    QWidget parent;
    parent.setAutoFillBackground(true);
    parent.setPalette(QPalette(QColor(0xC0, 0xC0, 0xC0)));
    parent.resize(40, 40);
    auto* picture = new toolkit::Picture(&parent);
    picture->setGeometry(0, 0, 24, 24);
    picture->setStretch(true);
    picture->setTransparent(true);
    picture->loadFromFile("Images\\a.bmp");
    // 24 pixels over 4 gives 6 per source pixel: (20, 2) falls in source column 3, row 0, and (2,
    // 22) in column 0, row 3, the bottom-left key pixel. (30, 30) lies outside the control and
    // shows the parent alone.
    const QImage shot = parent.grab().toImage();
    EXPECT_EQ(shot.pixelColor(20, 2), QColor(Qt::red)); // stretched beyond 4 pixels
    EXPECT_EQ(shot.pixelColor(2, 22), QColor(0xC0, 0xC0, 0xC0)); // the white corner is see-through
    EXPECT_EQ(shot.pixelColor(30, 30), QColor(0xC0, 0xC0, 0xC0));
}

} // namespace

namespace {

// Screen readers must tell a letter picture and a paint box of words from an
// empty pane: each has its own role and reads its accessible name.
TEST(AccessibleRoles, PicturesAreGraphicsAndPaintBoxesReadTheirWords)
{
    QWidget page;
    auto* picture = new toolkit::Picture(&page);
    picture->setAccessibleName(QStringLiteral("ㅏ"));
    auto* box = new toolkit::PaintBox(&page);
    box->setAccessibleName(QStringLiteral("아이 子供"));
    page.show();

    // Qt keeps ownership of the interface it returns, so the test must not delete it.
    QAccessibleInterface* pictureInterface = QAccessible::queryAccessibleInterface(picture);
    ASSERT_TRUE(pictureInterface);
    EXPECT_EQ(pictureInterface->role(), QAccessible::Graphic);
    EXPECT_EQ(pictureInterface->text(QAccessible::Name), QStringLiteral("ㅏ"));

    QAccessibleInterface* boxInterface = QAccessible::queryAccessibleInterface(box);
    ASSERT_TRUE(boxInterface);
    EXPECT_EQ(boxInterface->role(), QAccessible::StaticText);
    EXPECT_EQ(boxInterface->text(QAccessible::Name), QStringLiteral("아이 子供"));
}

} // namespace
