/*
 * Checks the text, system and random helpers and the loading of image lists. The random tests
 * compare properties that hold for any shuffle; the image test collects callbacks in one list,
 * whose order shows what was delivered and when.
 */
#include "core/Helper.h"

#include "core/ResLoader.h"
#include "tests/support/Sandbox.h"

#include <QBuffer>
#include <QTest>

#include <set>

class HelperTest : public QObject {
    Q_OBJECT

private slots:
    void texts()
    {
        Sandbox device;
        QCOMPARE(Helper::getDateToString(), "2026-03-05 07:08:09");
        // An empty pattern puts the new text between letters but not at the ends.
        QCOMPARE(Helper::replaceAll("abc", "", "-"), "a-b-c");
        // Matches do not overlap: the first two letters become "b" and the third stays.
        QCOMPARE(Helper::replaceAll("aaa,", "aa", "b"), "ba,");
        QCOMPARE(Helper::getOS(), "linux");
        for (const auto& [description, name] :
             {std::pair{"Windows 11", "win"}, {"iPhone OS 17", "ios"}, {"Haiku R1", "Haiku R1"}}) {
            Helper::setSystemDescription(description);
            QCOMPARE(Helper::getOS(), name);
        }
    }

    void picksNeverRepeat()
    {
        const LogCapture quiet;
        // Ninety different values from 1 to 90 mean that each came once. The numbers come from a
        // pool shared by all callers, so an earlier call in this program would shift the rounds.
        for (int pool = 0; pool < 2; ++pool) {
            std::set<int> seen;
            for (int i = 0; i < 90; ++i)
                seen.insert(Helper::getRandomGlobal());
            QCOMPARE(QList({int(seen.size()), *seen.begin(), *seen.rbegin()}), QList({90, 1, 90}));
        }
        const QVariantList words = Helper::getRandomString({"a", "b"}, 3);
        // Two words cannot fill three places, so the last one is an invalid QVariant.
        QVERIFY(words.first(2).contains("a") && words.first(2).contains("b") && !words[2].isValid());
        QCOMPARE(Helper::getRandomArray(4.7, 4.9, 1), QVariantList{4});
    }

    void shufflesKeepTheirListsTogether()
    {
        std::set<QString> firsts;
        for (int round = 0; round < 200; ++round) {
            const QVariantList labelled = Helper::randomOrders({0, 0, 0}, {"x", "y", "z"});
            const QVariantList places = labelled[1].toList();
            // The label is a place counted from 1: if "y" is labelled 3, it must be at index 2.
            QCOMPARE(places.value(labelled[0].toList()[1].toInt() - 1), "y");
            QCOMPARE(places.mid(3), QVariantList({0, 0, 0}));

            const QVariantList paired = Helper::randomOrders2({"a", "b", "c"}, {"x", "y", "z"});
            QCOMPARE(paired[0].toList().indexOf("c"), paired[1].toList().indexOf("z"));
            firsts.insert(Helper::randomOrder({"a", "b", "c"}).constFirst().toString());
        }
        // An even shuffle would keep one letter from the front in all 200 rounds with odds of
        // about 3 * (2/3)^200.
        QCOMPARE(firsts.size(), 3);
    }

    void imagesLoadInOrderAndAFailureEndsTheList()
    {
        Sandbox device;
        QBuffer png;
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(&png, "PNG");
        device.host.on("/a.png", {png.data()});
        const QString remote = device.host.address() + "/a.png";

        QStringList loaded;
        const auto note = [&](const QList<ResLoader::Entry>& entries) {
            loaded.append("done");
            for (const auto& entry : entries)
                loaded.append(entry.res.isNull() ? "null" : entry.name);
        };
        ResLoader().loadRes({}, note);
        // An empty list is answered at once, before settle() runs.
        QCOMPARE(loaded, {"done"});

        // The loader is a temporary that is gone after this statement, yet its list must still
        // arrive, in the order asked for.
        ResLoader().loadRes({remote, "res/picture/owl.svg"}, note);
        // The second entry is no image, so the callback does not come and the remote image after
        // it is not requested. That leaves one request in total.
        ResLoader().loadRes({"res/picture/owl.svg", "res/t.sqlite", remote}, note);
        ResLoader stopped;
        stopped.loadRes({"res/picture/owl.svg"}, note);
        // This ends the load before it is delivered, so its callback does not come.
        stopped.upload();
        device.settle();
        QCOMPARE(loaded, QStringList({"done", "done", remote, "res/picture/owl.svg"}));
        QCOMPARE(device.host.requests().size(), 1);
    }
};

QTEST_MAIN(HelperTest)
#include "HelperTest.moc"
