/*
 * Checks that a sound decodes to real samples, finishes at the right moment and brings in the
 * media libraries only when first played. The first test reads the Opus file directly; the others
 * play sounds in a Sandbox and advance its clock by hand.
 */
#include "platform/media/Sound.h"

#include "platform/device/Directories.h"
#include "platform/media/OpusStream.h"
#include "platform/media/Speaker.h"
#include "tests/support/Sandbox.h"

#include <QSignalSpy>
#include <QTest>

class SoundTest : public QObject {
    Q_OBJECT

private slots:
    void aSoundDecodesToItsSamples()
    {
        QFile file(Directories::install().filePath("res/sound/zoom2.opus"));
        QVERIFY(file.open(QFile::ReadOnly));
        const QByteArray samples = OpusStream(file.readAll()).readAll();
        // zoom2 lasts a quarter of a second: sampleRate / 4 frames, each with two bytes for every
        // channel.
        QCOMPARE(samples.size(), OpusStream::sampleRate / 4 * OpusStream::channels * 2);
        // The right length alone would also fit silence, so more than half of the bytes have to be
        // non-zero.
        QVERIFY(samples.count('\0') < samples.size() / 2);
    }

    void onlyASoundThatRunsItsLengthFinishes()
    {
        Sandbox device;
        Sound sound("zoom2"), missing("none");
        QSignalSpy finished(&sound, &Sound::finished), missingFinished(&missing, &Sound::finished);
        sound.play();
        device.advance(200ms);
        QCOMPARE(sound.position(), 200);
        Sound::stopAll();
        // Goes well past the sound's 250 ms, so a finish that stopAll had merely delayed would
        // show.
        device.advance(1s);
        QCOMPARE(finished.size(), 0);

        sound.play();
        missing.play();
        device.advance(250ms);
        // A sound that cannot be found still finishes, so whoever waits for it goes on, but it is
        // not listed as played.
        QCOMPARE(QList({finished.size(), missingFinished.size()}), QList<qsizetype>({1, 1}));
        QCOMPARE(device.devices.played, QStringList({"zoom2", "zoom2"}));
    }

    void theMediaStackLoadsOnlyForTheFirstSound()
    {
        const auto loaded = [] {
            QFile maps("/proc/self/maps");
            return maps.open(QFile::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
        };
        Sandbox device;
        Speaker::setOutput({});
        QVERIFY(!loaded());
        Sound sound("zoom2");
        sound.play();
        QVERIFY(loaded());
        device.advance(250ms);
        QVERIFY(!sound.isPlaying());
    }
};

QTEST_MAIN(SoundTest)
#include "SoundTest.moc"
