#pragma once
// A picture slot: an image (or none) with its display size in twips.
#include <QImage>
#include <memory>

namespace setor {

struct Picture {
    QImage image;         // null for the blank picture
    double width = 0;     // display size in twips
    double height = 0;
};

using PictureRef = std::shared_ptr<const Picture>;

}  // namespace setor
