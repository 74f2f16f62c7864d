// Times a merge of five full classes' statuses, and a teacher's change of class with a panel open.

#include "bench/Measure.h"
#include "core/data/Modules.h"
#include "tests/support/AppDriver.h"
#include "ui/records/LessonStatus.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>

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

void reportMedian(const char* name, const std::function<void()>& prepare, const std::function<void()>& work)
{
    Samples samples;
    for (int run = 0; run < runs; ++run) {
        prepare();
        samples.time(work);
    }
    report(name, samples.median(), "ms");
}

} // namespace

int main(int argc, char* argv[])
{
    const QGuiApplication application(argc, argv);
    AppDriver app;
    app.startAs(teacher);

    const QByteArray answer = fullClasses(true);
    const auto merge = [&] { LessonStatus::merge(answer); };
    reportMedian(
        "merge_new_statuses", [&] { app.execute("DELETE FROM UnlockLesson WHERE teachingstatus <> ''"); },
        merge);
    reportMedian(
        "merge_changed_statuses", [] { LessonStatus::merge(fullClasses(false)); }, merge);
    report("merged_statuses", app.rows("SELECT 1 FROM UnlockLesson WHERE teachingstatus <> ''").size(),
           "rows");

    app.tap("menuMC/scrollMenu/" + Modules::all().first().opener);
    reportMedian(
        "change_of_class", [&] { app.settle(); }, [&] { app.at("classset").activate(); });
}
