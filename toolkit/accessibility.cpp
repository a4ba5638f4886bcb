// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "toolkit/accessibility.h"

#include "toolkit/paintbox.h"
#include "toolkit/picture.h"

#include <QAccessibleWidget>

namespace toolkit {
namespace {

// Tells Qt which accessible role a paint box or picture has: the registered factory tests each
// object's type, subclasses included, and wraps a match in an interface with that role.
QAccessibleInterface* roleFactory(const QString&, QObject* object)
{
    if (auto* box = qobject_cast<PaintBox*>(object))
        return new QAccessibleWidget(box, QAccessible::StaticText);
    if (auto* picture = qobject_cast<Picture*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    // Null lets Qt go on to its other factories, so other widgets keep their usual roles.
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
