#pragma once
// The 16 x 16 pictures of the colour picker and its window: the paint
// bucket, the downward chevron, the check mark, the cross and the painter's
// palette.
#include <QImage>

QImage Bucket_Icon();
QImage Chevron_Icon();
QImage Check_Mark_Icon();
QImage Cross_Icon();
QImage Palette_Icon();
