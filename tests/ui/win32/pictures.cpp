/*
 * Draws into an off-screen bitmap and copies its pixels into a Picture, which can then be searched
 * for its commonest colour or the extent of an ink. Both picture makers pass their drawing as a
 * callback, run once before the pixels are read. The GDI objects made for it are released before
 * the Picture is returned.
 */
#include "pictures.h"

#include <algorithm>
#include <map>

namespace {

// Runs draw on a bitmap of the size and reads the bitmap back.
Picture Drawn(SIZE size, const std::function<void(HDC)>& draw) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made to match the screen: a new memory context holds a monochrome bitmap, and one matching
    // that would lose the colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, size.cx, size.cy);
    HGDIOBJ old = SelectObject(dc, bitmap);
    draw(dc);
    Picture picture{size.cx, size.cy, {}};
    for (LONG y = 0; y < size.cy; ++y) {
        for (LONG x = 0; x < size.cx; ++x) {
            picture.pixels.push_back(GetPixel(dc, x, y));
        }
    }
    // GDI does not delete a bitmap still selected into a context.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return picture;
}

} // namespace

COLORREF Picture::MostFrequent() const {
    std::map<COLORREF, int> counts;
    for (const COLORREF pixel : pixels) {
        ++counts[pixel];
    }
    COLORREF most = 0;
    int count = 0;
    for (const auto& [colour, n] : counts) {
        // On a tie the lowest colour value wins, as the map is in ascending order.
        if (n > count) {
            most = colour;
            count = n;
        }
    }
    return most;
}

RECT Picture::Bounds(const std::function<bool(COLORREF)>& ink) const {
    // Starts inside out, so the first ink pixel sets all four sides: in a 10 x 5 picture, ink at
    // (3, 2) alone turns {10, 5, 0, 0} into {3, 2, 4, 3}.
    RECT bounds{width, height, 0, 0};
    for (LONG y = 0; y < height; ++y) {
        for (LONG x = 0; x < width; ++x) {
            if (ink(At(x, y))) {
                bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                          std::max(bounds.bottom, y + 1)};
            }
        }
    }
    return bounds.left < bounds.right ? bounds : RECT{0, 0, 0, 0};
}

Picture ClientPicture(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return Drawn({client.right, client.bottom}, [window, &client](HDC dc) {
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    });
}

Picture TextPicture(const std::wstring& text, HFONT font, SIZE box, UINT format) {
    return Drawn(box, [&](HDC dc) {
        RECT rect{0, 0, box.cx, box.cy};
        FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        HGDIOBJ old = SelectObject(dc, font);
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkMode(dc, TRANSPARENT);
        // DT_NOPREFIX draws an ampersand as itself, not as an underline.
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format | DT_NOPREFIX);
        SelectObject(dc, old);
    });
}
