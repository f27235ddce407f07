#pragma once

#include <QIcon>
#include <QPixmap>

namespace pelorin {

// The program's pictures, drawn in code so that no binary files need shipping.
// Each is drawn once and then served from QPixmapCache.
QPixmap RatingFace(int rating); // 16 x 16 yellow face: 0 frowning, 1 straight, 2 smiling (others clamp)
QIcon AppIcon();                // the diver-down flag, 16 to 256 pixels
QPixmap SplashPicture();        // 320 x 200, 24 bits, title and version over a sea picture
QPixmap AboutLogo();            // 200 x 89, a float with its dive flag at sea

// Sizes, for windows that lay themselves out around the pictures.
inline constexpr QSize RatingFaceSize{16, 16};
inline constexpr QSize SplashPictureSize{320, 200};
inline constexpr QSize AboutLogoSize{200, 89};

} // namespace pelorin
