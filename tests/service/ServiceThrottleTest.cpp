/*
 * Checks how Throttle limits the attempts of a key, what it drops when it holds too many keys, and
 * how clientOf turns an address into such a key. The time is passed in with each call, so an
 * hour's course is tested without waiting.
 */
#include "service/Throttle.h"

#include <QTest>

using namespace service;
using namespace std::chrono_literals;

class ServiceThrottleTest : public QObject {
    Q_OBJECT

private slots:
    void allowanceIsEarnedBackOverAnHour()
    {
        Throttle throttle(4);
        const Throttle::Clock::time_point start;
        for (int wrong = 0; wrong < 4; ++wrong) {
            QVERIFY(throttle.allows("a", start));
            throttle.count("a", start);
        }
        QVERIFY(!throttle.allows("a", start));
        // Four an hour means one back every 15 minutes. Asking with allows() uses nothing up;
        // count() does.
        QVERIFY(!throttle.allows("a", start + 14min));
        QVERIFY(throttle.allows("b", start));
        QVERIFY(throttle.allows("a", start + 15min));

        throttle.count("a", start + 15min);
        QVERIFY(!throttle.allows("a", start + 29min));
        QVERIFY(throttle.allows("a", start + 30min));
        // Before this, the key was used up from minute 15 until minute 30. Minute 15 passes now
        // because its record is gone.
        throttle.forget("a");
        QVERIFY(throttle.allows("a", start + 15min));
    }

    void aFullTableForgetsTheLightestHalf()
    {
        constexpr int Keys = 100'000;
        Throttle throttle(3);
        const Throttle::Clock::time_point start;
        for (int key = 0; key < Keys; ++key) {
            const bool isHeavy = key % 2 == 0;
            // The third spend() still succeeds and empties the allowance, so even keys end up
            // refused and odd ones keep 2 of 3.
            for (int spent = 0; spent < (isHeavy ? 3 : 1); ++spent)
                QVERIFY(throttle.spend(std::to_string(key), start));
        }
        QVERIFY(throttle.spend("new", start));
        // Dropping a used-up key would hand it a fresh allowance.
        for (const int key : {0, 2, Keys - 2})
            QVERIFY(!throttle.allows(std::to_string(key), start));
        QVERIFY(throttle.allows("1", start));
    }

    void clientsAreWholeAddressesOrHomeNetworks_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("client");
        QTest::newRow("IPv4") << "192.0.2.7"
                              << "192.0.2.7";
        QTest::newRow("IPv4 on IPv6") << "::ffff:192.0.2.7"
                                      << "192.0.2.7";
        // The first 64 bits stay, as a host can change the rest at will.
        QTest::newRow("IPv6") << "2001:db8:1:2:3:4:5:6"
                              << "2001:db8:1:2::/64";
        QTest::newRow("loopback") << "::1"
                                  << "::/64";
    }

    void clientsAreWholeAddressesOrHomeNetworks()
    {
        QFETCH(QString, address);
        QFETCH(QString, client);
        QCOMPARE(QString::fromStdString(clientOf(address.toStdString())), client);
    }
};

QTEST_GUILESS_MAIN(ServiceThrottleTest)
#include "ServiceThrottleTest.moc"
