#pragma once

#include <QIcon>
#include <QPixmap>

#include <array>

class QPainter;

namespace pelorin {

// The program's pictures, drawn in code so that no binary files need shipping.
// Each is drawn once per device pixel ratio `dpr` (a widget's devicePixelRatioF()) and then
// served from QPixmapCache; sizes below are logical pixels.
QPixmap RatingFace(int rating,
                   qreal dpr = 1.0);    // 16 x 16 yellow face: 0 frowning, 1 straight, 2 smiling (others clamp)
QIcon AppIcon();                        // the diver-down flag at every size of AppIconSizes
QPixmap SplashPicture(qreal dpr = 1.0); // 320 x 200, 24 bits, title and version over a sea picture
QPixmap AboutLogo(qreal dpr = 1.0);     // 200 x 89, a float with its dive flag at sea

// Paints the icon into the square (0, 0, size, size): the one drawing behind the window icon and
// the icon files that the build installs into the desktop's icon theme.
void PaintAppIcon(QPainter &p, int size);
inline constexpr std::array<int, 7> AppIconSizes{16, 24, 32, 48, 64, 128, 256};

// Sizes, for windows that lay themselves out around the pictures.
inline constexpr QSize RatingFaceSize{16, 16};
inline constexpr QSize SplashPictureSize{320, 200};
inline constexpr QSize AboutLogoSize{200, 89};

} // namespace pelorin
