/*
 * Tests the icon widget through the colours it paints and the properties it exposes. init() puts a
 * yellow icon with red frames on a green parent, so the colour of a grabbed pixel tells which
 * layer shows there: the picture, the icon's background or the parent. Pointer events are sent
 * straight to the icon, so the place of the real pointer does not matter.
 */
#include "aniicon.h"
#include "anibuilder.h"
#include "desktop.h"
#include "fixture.h"

#include <QSignalSpy>

class AniIconTests : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> parent;
    // Owned by `parent`, so it is valid from init() until cleanup().
    TAniIcon* icon = nullptr;

    // grab() renders the parent with its children even though the window is never shown. The icon
    // lies at the parent's origin, so the coordinates are its own too.
    QColor colourAt(int x, int y) const { return parent->grab().toImage().pixelColor(x, y); }

    void hover(QEvent::Type type) const
    {
        QEnterEvent enter({}, {}, {});
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(icon, type == QEvent::Enter ? &enter : &leave);
    }

private slots:
    void init()
    {
        parent = std::make_unique<QWidget>();
        parent->setPalette(QPalette(Qt::green, Qt::green));
        icon = new TAniIcon(parent.get());
        icon->setPalette(QPalette(Qt::yellow, Qt::yellow));
        TAniIconFile source;
        ani::load(source, ani::plainFile(10));
        // `source` ends with init(), so the icon must not depend on it afterwards.
        icon->SetAniFile(&source);
    }

    void cleanup() { parent.reset(); }

    void paints()
    {
        QCOMPARE(icon->size(), QSize(32, 32));
        icon->resize(64, 48);
        QCOMPARE(colourAt(1, 0), Qt::red);
        // Centring moves the picture by (64 - 32) / 2 = 16 and (48 - 32) / 2 = 8. Its transparent
        // corner is then at (16, 8) and its first red pixel at (17, 8).
        icon->SetCenter(true);
        QCOMPARE(colourAt(17, 8), Qt::red);
        QCOMPARE(colourAt(17, 7), Qt::yellow);
        QCOMPARE(colourAt(16, 8), Qt::yellow);
        icon->setProperty("Transparent", true);
        QCOMPARE(colourAt(16, 8), Qt::green);
        icon->setProperty("Designing", true);
        // The design frame is broken into black and clear pixels. Three neighbours must contain
        // both, wherever a dash begins.
        const QList<QColor> edge{colourAt(5, 47), colourAt(6, 47), colourAt(7, 47)};
        QVERIFY(edge.contains(QColor(Qt::black)) && edge.contains(QColor(Qt::green)));
    }

    void animates()
    {
        // The file has ten frames, so 100 is out of range and gives frame 0.
        icon->setProperty("Frame", 100);
        QCOMPARE(icon->property("Frame"), 0);
        icon->setProperty("Frame", 3);
        icon->setProperty("Animated", true);
        QTRY_VERIFY(icon->AniFile().frame() != 3);
        // The property keeps the frame that was set, while the file's own frame moves on.
        QCOMPARE(icon->property("Frame"), 3);

        icon->setProperty("AnimateOnEnter", true);
        hover(QEvent::Leave);
        QCOMPARE(icon->property("Animated"), false);
        const int stopped = icon->AniFile().frame();
        QTest::qWait(100);
        QCOMPARE(icon->AniFile().frame(), stopped);
        hover(QEvent::Enter);
        QTRY_VERIFY(icon->AniFile().frame() != stopped);
    }

    void behavesLikeAFlatButton()
    {
        const QColor gray(128, 128, 128);
        const QSignalSpy clicks(icon, &TAniIcon::OnClick);
        icon->setProperty("ButtonStyle", true);
        icon->setProperty("AnimateOnEnter", true);
        icon->setEnabled(false);
        hover(QEvent::Enter);
        QCOMPARE(icon->property("Animated"), false);
        QCOMPARE(colourAt(5, 0), Qt::white);
        QCOMPARE(colourAt(5, 31), gray);

        icon->setEnabled(true);
        QTest::mousePress(icon, Qt::RightButton);
        QCOMPARE(colourAt(5, 0), Qt::white);
        QTest::mousePress(icon, Qt::LeftButton);
        // A pressed button stays sunken when the pointer leaves it.
        hover(QEvent::Leave);
        QCOMPARE(colourAt(5, 0), gray);
        QTest::mouseRelease(icon, Qt::RightButton);
        // Releasing the right button ends the press, so the left release that follows does not
        // count and only the full click below is recorded.
        QCOMPARE(colourAt(5, 0), Qt::red);
        QTest::mouseRelease(icon, Qt::LeftButton);
        QTest::mouseClick(icon, Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);
    }

    void makesItsCursorWithoutTouchingOtherFiles()
    {
        const QTemporaryDir shared;
        writeFile(shared.filePath("0.ani"), "someone else's");
        // Unix takes its temporary folder from TMPDIR, Windows from TMP.
        for (const char* variable : {"TMPDIR", "TMP"})
            qputenv(variable, QFile::encodeName(QDir::toNativeSeparators(shared.path())));

        QVERIFY(icon->AniFile().CreateCursor());
        failureOf([&] { ani::load(icon->AniFile(), "no cursor at all"); });
        QVERIFY(!icon->AniFile().CreateCursor());
        // Making the cursor may neither leave a file behind nor overwrite one whose name it might
        // have picked.
        QCOMPARE(QDir(shared.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"0.ani"});
        QCOMPARE(readFile(shared.filePath("0.ani")), "someone else's");
    }
};

WINDOW_TEST_MAIN(AniIconTests)
#include "aniicon.moc"
