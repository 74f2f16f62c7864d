// Times a merge of five full classes' statuses, and a teacher's change of class with a panel open.

#include "core/data/Modules.h"
#include "tests/support/AppDriver.h"
#include "ui/records/LessonStatus.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace {

constexpr int runs = 11;
constexpr int classIds[] = {5, 7, 9, 11, 13};

/// A download's answer in which every other light is on.
QByteArray fullClasses(bool firstIsDone)
{
    QJsonArray items;
    bool done = firstIsDone;
    for (const int classId : classIds) {
        for (const Module& module : Modules::all()) {
            for (const QString& light : module.itemLightIds + QStringList{module.lightId}) {
                items.append(QJsonObject{
                    {"lessonid", light}, {"teachingstatus", classId}, {"lessonstatus", done ? "Yes" : "No"}});
                done = !done;
            }
        }
        done = !done;
    }
    return QJsonDocument(QJsonObject{{"mylesson", items}}).toJson(QJsonDocument::Compact);
}

void printMedian(const char* name, const std::function<void()>& prepare, const std::function<void()>& work)
{
    QList<qint64> times;
    for (int run = 0; run < runs; ++run) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        times.append(timer.nsecsElapsed());
    }
    std::ranges::sort(times);
    std::printf("%s %.1f ms\n", name, double(times[runs / 2]) / 1e6);
}

} // namespace

int main(int argc, char* argv[])
{
    const QGuiApplication application(argc, argv);
    AppDriver app;
    app.startAs(teacher);

    const QByteArray answer = fullClasses(true);
    const auto merge = [&] { LessonStatus::merge(answer); };
    printMedian(
        "merge_new_statuses", [&] { app.execute("DELETE FROM UnlockLesson WHERE teachingstatus <> ''"); },
        merge);
    printMedian(
        "merge_changed_statuses", [] { LessonStatus::merge(fullClasses(false)); }, merge);
    std::printf("merged_statuses %s rows\n",
                qPrintable(app.rows("SELECT count(*) FROM UnlockLesson WHERE teachingstatus <> ''").first()));

    app.tap("menuMC/scrollMenu/" + Modules::all().first().opener);
    printMedian(
        "change_of_class", [&] { app.settle(); }, [&] { app.at("classset").activate(); });
}
