#include "tests/service/School.h"

#include <QRegularExpression>
#include <QTest>

class ServicePagesTest : public QObject {
    Q_OBJECT

    static constexpr char NamedReport[] = "/school_qzd/zupra_student_list4.asp";
    static constexpr char OwnReport[] = "/school_qzd/zupra_student_list3.asp?schoolid=114";

    /// The words of a page's body.
    static QString wordsOf(const Answer& page)
    {
        return QString::fromUtf8(page.body)
            .section("<body>", 1)
            .replace(QRegularExpression("<[^>]*>"), " ")
            .simplified();
    }

    static int choosePhoto(Device& device, const QString& name)
    {
        return device.user("updatepicture", {{"email", device.email}, {"picname", name}}).state();
    }

private slots:
    void photosStayInTheCircle()
    {
        School school;
        const QByteArray jpeg = jpegPhoto();
        const Answer stored = school.zoe.uploadPhoto(jpeg);
        QCOMPARE(stored["success"], "true");
        const QString name = stored["picturename"].toString();
        QVERIFY(QRegularExpression("^[0-9a-f]{32}\\.jpg$").match(name).hasMatch());

        // The app loads the photo at the same time as it reports its name.
        const QString path = "/userphoto/" + name;
        QCOMPARE(school.zoe.get(path).body, jpeg);
        QCOMPARE(choosePhoto(school.ben, name), -1);
        QCOMPARE(choosePhoto(school.zoe, name), 1);
        QCOMPARE(school.zoe.signIn(school.zoe.email)["userpic"], name);

        QCOMPARE(school.ann.get(path).body, jpeg);
        QCOMPARE(school.ben.get(path).body, jpeg);
        QCOMPARE(school.rival.get(path).status, 404);
        QCOMPARE(school.guest.get(path).status, 403);
        QCOMPARE(school.ann.get("/userphoto/..%2Fservice.sqlite").status, 404);

        school.zoe.uploadPhoto(jpeg);
        const QString newer = school.zoe.uploadPhoto(jpeg)["picturename"].toString();
        QCOMPARE(school.ann.get(path).body, jpeg);
        QCOMPARE(choosePhoto(school.zoe, newer), 1);
        QCOMPARE(school.service.sql("SELECT name FROM photos"), newer);
    }

    void onlyJpegsOfAMebibyteAreTaken()
    {
        constexpr qsizetype Mebibyte = 1 << 20;
        School school;
        const QByteArray jpeg = jpegPhoto();
        const auto ofSize = [&](qsizetype size) {
            return QByteArray(jpeg).insert(jpeg.size() - 2, size - jpeg.size(), 'x');
        };

        QCOMPARE(school.guest.uploadPhoto(jpeg).status, 403);
        QCOMPARE(school.zoe.uploadPhoto("\xFF\xD8<script>alert(1)</script>\xFF\xD9").status, 415);
        QCOMPARE(school.zoe.uploadPhoto(jpeg.chopped(10)).status, 415);
        QCOMPARE(school.zoe.uploadPhoto(ofSize(Mebibyte + 1)).status, 413);
        QCOMPARE(school.zoe.uploadPhoto(ofSize(3 * Mebibyte)).status, 413);
        QCOMPARE(school.zoe.post("/userphoto/save.asp", {{"Filedata", "text"}}).status, 400);
        QCOMPARE(school.service.sql("SELECT count(*) FROM photos"), "0");
        QCOMPARE(school.zoe.uploadPhoto(ofSize(Mebibyte))["success"], "true");
    }

    void reportShowsATeacherTheirOwnClasses()
    {
        School school;
        Device& ann = school.ann;
        for (const char* light :
             {"CL_1A_M1_A", "CL_1A_M1_A_1", "CL_1A_M1_A_2", "CL_3B_M10_14", "CL_3B_M9", "CL_odd"})
            ann.mark(light, school.owls);
        ann.mark("CL_1A_M1_B_1", school.owls, "No");
        school.zoe.get(Device::TeachingPage, school.zoe.plays({"a_song", "b_song", "a_song"}));

        Device joker(school.service);
        joker.signUp("joker@home.example", "<script>alert(\"{}\")</script> &");
        joker.user("updatestudentclass", {{"email", "joker@home.example"}, {"classid", school.bees}});

        const Answer report = ann.get(NamedReport, {{"schoolid", ann.email}});
        QCOMPARE(wordsOf(report),
                 "Class report Ann Lee · Teacher ID: ann "
                 "Owls 1 pupil Lessons played Different lessons Zoë O&#39;Neil 李 3 2 "
                 "Marked done: 2 modules and 3 lessons Bronze A ✓ Letter A · 2 lessons Gold B ✓ Module 9 "
                 "Module 10 · 1 lesson "
                 "Bees 2 pupils Lessons played Different lessons "
                 "&#60;script&#62;alert(&#34;{}&#34;)&#60;/script&#62; &#38; 0 0 Ben Ode 0 0 "
                 "Marked done: 0 modules and 0 lessons Tap the light beside a lesson to mark it done. "
                 "A pupil's lessons are counted once the pupil has opened the ranking.");
        QCOMPARE(ann.get(OwnReport).body, report.body);

        for (Device* other : {&school.zoe, &school.rival, &school.guest}) {
            QCOMPARE(other->get(NamedReport, {{"schoolid", ann.email}}).status, 403);
            for (const Answer& page :
                 {other->get(NamedReport, {{"schoolid", other->email}}), other->get(OwnReport)}) {
                QCOMPARE(page.status, 200);
                QVERIFY(!page.body.contains("Owls"));
            }
        }
    }

    void bannerListIsEmpty()
    {
        ServiceProcess service;
        QVERIFY(service.start());
        QCOMPARE(Device(service).get("/advertisement_banner/advertisement.asp").body,
                 R"({"date":"","link_address":[],"pngfile":[]})");
    }
};

QTEST_GUILESS_MAIN(ServicePagesTest)
#include "ServicePagesTest.moc"
