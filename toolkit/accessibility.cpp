// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "toolkit/accessibility.h"

#include "toolkit/paintbox.h"
#include "toolkit/picture.h"

#include <QAccessibleWidget>

namespace toolkit {
namespace {

// A paint box reads as the words drawn on it; one that is only the drawing
// under buttons which read for themselves has no name and is a client area (a
// filler on AT-SPI), which a screen reader passes over instead of reading the
// words a second time.
class PaintBoxAccessible : public QAccessibleWidget
{
public:
    explicit PaintBoxAccessible(PaintBox* box)
        : QAccessibleWidget(box, QAccessible::StaticText)
    { }
    QAccessible::Role role() const override
    {
        return widget()->accessibleName().isEmpty() ? QAccessible::Client : QAccessible::StaticText;
    }
};

QAccessibleInterface* roleFactory(const QString&, QObject* object)
{
    if (auto* box = qobject_cast<PaintBox*>(object))
        return new PaintBoxAccessible(box);
    if (auto* picture = qobject_cast<Picture*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void registerAccessibleRoles()
{
    static const bool registered = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    (void)registered;
}

} // namespace toolkit
