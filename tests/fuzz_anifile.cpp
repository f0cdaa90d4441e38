// The libFuzzer target of the animated-cursor reader. Run it with scripts/fuzz.

#include "aniiconfile.h"

#include <QBuffer>
#include <QPainter>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QBuffer stream;
    stream.setData(reinterpret_cast<const char*>(data), int(size));
    stream.open(QIODevice::ReadOnly);

    TAniIconFile graphic;
    try {
        graphic.LoadFromStream(&stream);
    } catch (const std::runtime_error&) {
        // A refusal is a sound outcome, and what was read before it must still be safe to use.
    }

    QImage canvas(TAniIconFile::size, QImage::Format_RGB32);
    QPainter painter(&canvas);
    for (int step = 0; step < 8; ++step) {
        graphic.Step();
        graphic.Draw(painter, {});
    }
    return 0;
}
