/*
 * Tests how animated cursor files are read, stepped, drawn, saved and copied. Most cases assemble
 * a file in memory from single chunks, load it, and then check the number of frames, the error
 * text or the pixels of a drawn frame. The damaged layouts are loaded over a sound file, so that
 * they also show what survives a bad load.
 */
#include "anibuilder.h"
#include "fixture.h"

#include <QBuffer>
#include <QPainter>
#include <QTest>

using namespace ani;

namespace {

// The canvas starts white, so a pixel that is still white afterwards was left out by the mask or
// the alpha channel.
QImage drawn(const TAniIconFile& graphic)
{
    QImage canvas(TAniIconFile::size, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    graphic.Draw(painter, {});
    return canvas;
}

// `bytes` is passed by value, so the caller's image stays sound and can be patched again for the
// next row.
QByteArray patched(QByteArray bytes, int offset, qint32 value)
{
    return bytes.replace(offset, 4, numbers({value}));
}

// The top left pixel is fully transparent and the rest green, which matches what the bitmaps get
// from their mask.
QByteArray png(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::green);
    image.setPixel(0, 0, 0);
    QBuffer bytes;
    image.save(&bytes, "PNG");
    return bytes.data();
}

} // namespace

class AniFileTests : public QObject {
    Q_OBJECT

private slots:
    void readsTheSearchCursor()
    {
        TAniIconFile graphic;
        graphic.LoadFromFile(GENERATED_DIR "/pesquisa.ani");
        QCOMPARE(graphic.DataSize(), 7856);
        QCOMPARE(graphic.frameCount(), 10);
        QCOMPARE(graphic.rates()[9], 2);
        // This pixel is blank in the first frame and red in the last, so it proves that SetFrame()
        // changes what is drawn.
        QCOMPARE(drawn(graphic).pixelColor(29, 15), Qt::white);
        graphic.SetFrame(9);
        QCOMPARE(drawn(graphic).pixel(29, 15), qRgb(0xDC, 0, 0));
    }

    // Each row gives the chunks of a file, the number of frames expected after loading it, and
    // whether loading reports an error.
    void layouts_data()
    {
        QTest::addColumn<QByteArray>("chunks");
        QTest::addColumn<int>("frameCount");
        QTest::addColumn<bool>("fails");
        const QByteArray image = bitmap(qRgb(1, 2, 3));
        const QByteArray three = header(3) + frameList(frames(3));
        const auto row = [](const char* name, const QByteArray& chunks, int count, bool fails = false) {
            QTest::newRow(name) << chunks << count << fails;
        };
        // Puts the odd frame between two good ones: a count of 3 means that it was accepted, and 1
        // that reading stopped there and dropped the good frame behind it as well.
        const auto second = [](const QByteArray& odd) { return header(3) + frameList(frames(1) + odd + frames(1)); };
        // Must equal the frame count that layouts() loads first. Rows that expect it show that the
        // earlier frames were left alone.
        constexpr int earlierFrames = 5;

        row("empty information", chunk("LIST", "INFO") + three, 3);
        // A RIFF chunk of odd length is followed by a padding byte that its size does not count,
        // hence the zero after the texts of 3 and 301 bytes.
        row("two odd texts",
            chunk("LIST", "INFO" + chunk("INAM", "abc") + '\0' + chunk("IART", QByteArray(301, 'x')) + '\0') + three,
            3);
        // 800 bytes make 200 rates of four bytes, many more than the three frames need.
        row("long rate", header(3) + chunk("rate", QByteArray(800, 1)) + frameList(frames(3)), 3);
        // At most 64 frames are kept; the others are dropped without an error.
        row("100 frames", header(100) + frameList(frames(100)), 64);
        row("no frames", header(0) + frameList({}), 0);
        // An empty frame list, as in the row above, replaces the earlier frames with none, while a
        // missing list leaves them in place.
        row("no frame list", header(3) + chunk("junk", {}), earlierFrames);
        row("765 bytes", second(frame(image.chopped(1))), 1);
        row("over 4096 bytes", second(frame(bitmap(0, 32))), 1);
        // The limit is tested from both sides: a gap of 4096 bytes before the image is accepted,
        // and one of 4097 is not.
        row("longest gap", second(frame(image, 4096)), 3);
        row("too long a gap", second(frame(image, 4097)), 1);
        row("no image", second(frame({}, 800)), 1);
        // Offsets 4, 8 and 32 are the width, height and number of colours in a bitmap's
        // information header.
        row("huge width", second(frame(patched(image, 4, INT_MAX))), 1);
        row("negative height", second(frame(patched(image, 8, INT_MIN))), 1);
        row("huge palette", second(frame(patched(image, 32, -1))), 1);
        row("cut-off mask", second(frame(image.chopped(1), 1)), 1);
        row("huge PNG", second(frame(png(257), 760)), 1);
        // From here on loading reports an error, but frames read before the fault stay: one here
        // and two in the next row. The last two rows fail before any frame is read.
        row("offset beyond the chunk", second(patched(frame(image), 26, 767)), 1, true);
        row("cut inside a frame", three.chopped(10), 2, true);
        row("negative rate size", header(3) + "rate" + numbers({-4}), earlierFrames, true);
        row("huge text size", chunk("LIST", "INFOINAM" + numbers({INT_MAX})) + three, earlierFrames, true);
    }

    void layouts()
    {
        QFETCH(QByteArray, chunks);
        QFETCH(bool, fails);
        TAniIconFile graphic;
        load(graphic, plainFile(5));
        QCOMPARE(failureOf([&] { load(graphic, file(chunks)); }), fails ? "Stream read error" : "");
        QTEST(graphic.frameCount(), "frameCount");
        // The size is that of the whole file, even after a load that failed.
        QCOMPARE(graphic.DataSize(), file(chunks).size());
    }

    void decodesEveryDepthWithItsMask()
    {
        const QRgb green = qRgb(0, 255, 0);
        for (const QByteArray& image : {bitmap(green, 1), bitmap(green, 4), bitmap(green, 8), bitmap(green, 16),
                                        bitmap(green, 24), bitmap(green, 32, 16), png(32)}) {
            TAniIconFile graphic;
            load(graphic, file(header(1) + frameList(frame(image, 760))));
            const QImage canvas = drawn(graphic);
            // Bitmaps store their rows from the bottom up. A picture drawn upside down would have
            // its transparent corner at (0, 31) and fail here.
            QCOMPARE(canvas.pixelColor(0, 0), Qt::white);
            QCOMPARE(canvas.pixel(2, 0), green);
            QCOMPARE(canvas.pixel(0, 31), green);
        }
    }

    void stepsByRateInFileOrder()
    {
        TAniIconFile graphic;
        load(graphic, file(header(4, 4) + chunk("rate", numbers({1, 2, 3})) +
                           chunk(QByteArray("seq\0", 4), numbers({3, 2})) + frameList(frames(4))));
        // The file's sequence starts with frame 3, yet the list below starts with frame 0: the
        // sequence is read but does not steer the stepping.
        QCOMPARE(graphic.sequence()[0], 3);
        int events = 0;
        graphic.FOnFrame = [&] { ++events; };
        QList<int> shown;
        // Each pass draws first and steps afterwards, so the ninth Step() still runs after the
        // last picture is taken.
        for (int step = 0; step < 9; ++step, graphic.Step())
            shown.append(qBlue(drawn(graphic).pixel(5, 5)));
        QCOMPARE(shown, (QList{0, 1, 1, 2, 2, 3, 3, 3, 0}));
        // Four changes are visible in the list, 0 to 1, 2, 3 and back to 0. The fifth comes from
        // the ninth Step(), as frame 0 lasts a single tick.
        QCOMPARE(events, 5);

        // With four frames, all three numbers lie outside 0 to 3. Frame 3 is set and stepped
        // first, so that the reset to frame 0 and tick 0 has something to undo.
        for (const int noFrame : {-1, 4, 64}) {
            graphic.SetFrame(3);
            graphic.Step();
            graphic.SetFrame(noFrame);
            QCOMPARE(graphic.frame(), 0);
            QCOMPARE(graphic.ticks(), 0);
        }

        // The header's 100 is cut to the 64 frames kept, so the step after frame 63 goes back to
        // 0.
        load(graphic, plainFile(100, 0));
        QCOMPARE(graphic.header().FrameCount, 64);
        graphic.SetFrame(63);
        graphic.Step();
        QCOMPARE(graphic.frame(), 0);
    }

    void loadsSavesAndAssigns()
    {
        const QTemporaryDir folder;
        TAniIconFile graphic;
        int events = 0;
        graphic.FOnFrame = [&] { ++events; };
        graphic.SaveDataToFile(folder.filePath("none.ani"));
        QVERIFY(QDir(folder.path()).isEmpty());

        // Both files have sound contents; the extension alone decides which one is loaded, and its
        // case does not matter.
        writeFile(folder.filePath("a.cur"), plainFile(2));
        writeFile(folder.filePath("a.AnI"), plainFile(3));
        graphic.LoadFromFile(folder.filePath("a.cur"));
        graphic.LoadFromFile(folder.filePath("missing.ani"));
        graphic.ReadData(nullptr);
        QVERIFY(!graphic.loaded());
        graphic.LoadFromFile(folder.filePath("a.AnI"));
        QVERIFY(graphic.loaded());
        // The wrong extension, the missing file and the null stream raised no event; only the
        // successful load did.
        QCOMPARE(events, 1);

        TAniIconFile copy;
        copy.Assign(&graphic);
        QCOMPARE(copy.frameCount(), 3);
        // Unlike loading, saving the data accepts any extension and replaces the file that is
        // there.
        copy.SaveDataToFile(folder.filePath("a.cur"));
        QCOMPARE(readFile(folder.filePath("a.cur")), plainFile(3));
        QVERIFY(failureOf([&] { copy.SaveToFile(folder.filePath("no/a.ani")); }).startsWith("Cannot create file "));
        QCOMPARE(failureOf([&] { copy.Assign(this); }), "Cannot assign a AniFileTests to a TAniIconFile");

        copy.Assign(nullptr);
        QVERIFY(!copy.loaded() && copy.frameCount() == 0 && !copy.CreateCursor());

        // What an empty graphic stores in a form changes no frame when it is read back.
        QBuffer stored;
        stored.open(QIODevice::ReadWrite);
        copy.WriteData(&stored);
        graphic.ReadData(&stored);
        QCOMPARE(graphic.DataSize(), 0);
        QCOMPARE(graphic.frameCount(), 3);
        // Reading back the empty graphic raised one more event, although the frames stayed.
        QCOMPARE(events, 2);
    }
};

// Painting on a QImage needs no window system, so a core application is enough.
QTEST_GUILESS_MAIN(AniFileTests)
#include "anifile.moc"
