// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

// What the end-to-end probes share: their "--name value" options, where the
// main window stands on an X display without a window manager, and input
// sent as the real keyboard and mouse through the XTest extension.

#include <QImage>
#include <QPoint>
#include <QString>
#include <QThread>

#include <dlfcn.h>

#include <map>

namespace probekit {

// "--out shot.png --timeout 20000" -> { "--out": "shot.png", "--timeout": "20000" }.
inline std::map<QString, QString> options(int argc, char** argv)
{
    std::map<QString, QString> found;
    for (int i = 1; i + 1 < argc; i += 2)
        found[QString::fromLocal8Bit(argv[i])] = QString::fromLocal8Bit(argv[i + 1]);
    return found;
}

inline QString option(
    const std::map<QString, QString>& options, const char* name, const QString& fallback = {})
{
    const auto found = options.find(QString::fromLatin1(name));
    return found == options.end() ? fallback : found->second;
}

inline bool isBlack(QRgb c)
{
    return (c & 0xFFFFFF) == 0;
}

inline bool isSilver(QRgb c)
{
    return (c & 0xFFFFFF) == 0xC0C0C0;
}

// A point of the main window's menu bar: the root window's black until the
// main window is drawn, so the program is up once it is not black.
constexpr QPoint MenuBar(204, 30);

// Keys and clicks as from the real devices, through XTest loaded at run time
// (libXtst.so.6), so that building the probes needs no X development files.
class XTest
{
public:
    bool load()
    {
        void* x11 = dlopen("libX11.so.6", RTLD_NOW);
        void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
        if (!x11 || !xtst)
            return false;
        auto open = reinterpret_cast<OpenDisplay>(dlsym(x11, "XOpenDisplay"));
        m_keycode = reinterpret_cast<KeysymToKeycode>(dlsym(x11, "XKeysymToKeycode"));
        m_flush = reinterpret_cast<Flush>(dlsym(x11, "XFlush"));
        m_fakeKey = reinterpret_cast<FakeKey>(dlsym(xtst, "XTestFakeKeyEvent"));
        m_fakeMotion = reinterpret_cast<FakeMotion>(dlsym(xtst, "XTestFakeMotionEvent"));
        m_fakeButton = reinterpret_cast<FakeButton>(dlsym(xtst, "XTestFakeButtonEvent"));
        const bool all = open && m_keycode && m_flush && m_fakeKey && m_fakeMotion && m_fakeButton;
        m_display = all ? open(nullptr) : nullptr;
        return m_display;
    }

    // Presses and releases the key, then gives the program time to take it.
    void tap(unsigned long keysym)
    {
        const unsigned int code = m_keycode(m_display, keysym);
        m_fakeKey(m_display, code, 1, 0);
        m_fakeKey(m_display, code, 0, 0);
        m_flush(m_display);
        QThread::msleep(60);
    }

    // Moves the pointer to the screen point and clicks the left button there.
    void click(QPoint at)
    {
        m_fakeMotion(m_display, -1, at.x(), at.y(), 0);
        m_fakeButton(m_display, 1, 1, 0);
        m_fakeButton(m_display, 1, 0, 0);
        m_flush(m_display);
    }

    static constexpr unsigned long Right = 0xff53; // XK_Right

private:
    using OpenDisplay = void* (*)(const char*);
    using KeysymToKeycode = unsigned char (*)(void*, unsigned long);
    using Flush = int (*)(void*);
    using FakeKey = int (*)(void*, unsigned int, int, unsigned long);
    using FakeMotion = int (*)(void*, int, int, int, unsigned long);
    using FakeButton = int (*)(void*, unsigned int, int, unsigned long);

    void* m_display = nullptr;
    KeysymToKeycode m_keycode = nullptr;
    Flush m_flush = nullptr;
    FakeKey m_fakeKey = nullptr;
    FakeMotion m_fakeMotion = nullptr;
    FakeButton m_fakeButton = nullptr;
};

} // namespace probekit
