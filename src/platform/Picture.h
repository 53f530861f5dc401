#pragma once
// A picture slot: an image (or none) with its display size in twips.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>

namespace setor {

struct Picture {
    // The compressed file, decoded the first time the picture is shown: a
    // lesson starts without decoding pictures nobody has looked at yet.
    QByteArray encoded;
    // Or the file it is read from then, untouched until that moment.
    QString file;
    // The decoded image; set directly for a picture made in memory.
    mutable QImage image;
    double width = 0;     // display size in twips
    double height = 0;
    // What it shows, in a few words, for a pupil who cannot see it.
    QString text;

    // False for the blank picture, which holds no image.
    bool hasImage() const { return !image.isNull() || !encoded.isEmpty() || !file.isEmpty(); }
    // The image, decoded once.
    const QImage& pixels() const {
        if (image.isNull() && !encoded.isEmpty()) image = QImage::fromData(encoded);
        if (image.isNull() && !file.isEmpty()) image = QImage(file);
        return image;
    }
};

using PictureRef = std::shared_ptr<const Picture>;

}  // namespace setor
