/*
 * Whole-file reads and writes for tests: an unopenable file reads as empty bytes, but fails a
 * writing test.
 */
#include "grid/tests/grid_fixture.h"

#include <QFile>

QByteArray Read_Bytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void Write_Bytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
