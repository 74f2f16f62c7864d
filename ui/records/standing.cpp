#include "ui/records/standing.h"

#include "core/Wire.h"
#include "core/data/Config.h"
#include "platform/media/Bitmap.h"
#include "platform/net/Resources.h"
#include "platform/stage/TextField.h"
#include "ui/records/UsageUpload.h"

#include <QJsonArray>

namespace {

struct StageTab {
    const char* name;
    const char* stagename;
    int highlight; ///< The frame of `butshadow`.
};

constexpr int noHighlight = 1;
constexpr StageTab stageTabs[] = {
    {"show_record1", "Classic", 2},
    {"show_record2", "M2_ESCAPE_wild_animals", 3},
    {"show_record3", "M3_ESCAPE_a_night_view_on_a_street_game", 4},
    {"show_record4", "M4_ESCAPE_theme_park", 5},
    {"show_record5", "M5_ESCAPE_kitchen", 6},
    {"show_record6", "M6_ESCAPE_museum", 7},
    {"show_record7", "M7_ESCAPE_garden", 8},
    {"show_record8", "M8_ESCAPE_stage_performance", 9},
    {"show_record9", "M9_ESCAPE_castle", 10},
    {"show_record10", "M10_ESCAPE_fantasy_playground", 11},
    {"show_recordall", "All", 12},
};

/// A row's texts, each with the member of an entry that it shows.
constexpr std::pair<const char*, const char*> columns[] = {
    {"text_", "name"}, {"time_", "time"}, {"dtime_", "detailclick"}};

constexpr auto photoHolder = "bgbg";
constexpr auto noPhoto = "none.jpg";

} // namespace

void standing::init()
{
    child("standing_button")->on(Input::Click, "show_func", [this] { show_func(); });
}

void standing::show_func()
{
    m_stagename = "Classic";
    UsageUpload::start(whileLive(this, [this] { getrecord(m_stagename); }));
    gotoAndStop(State::Open);
    child("butshadow")->gotoAndStop(noHighlight);
    child("closebut")->on(Input::Click, "closepage", [this] { closepage(); });
    getrecord(m_stagename);
}

void standing::closepage()
{
    m_stagename = "All";
    resetalltext();
    gotoAndStop(State::Closed);
}

void standing::showStageTab(const QString& tab)
{
    for (const StageTab& stage : stageTabs) {
        if (tab != stage.name)
            continue;
        m_stagename = stage.stagename;
        getrecord(m_stagename);
        child("butshadow")->gotoAndStop(stage.highlight);
    }
}

void standing::getrecord(const QString& stagename)
{
    resetalltext();
    const UrlVariables variables{
        {"mypackage", "literature"}, {"stagename", stagename}, {"action", "get_appclick_result"}};
    Http::get(Http::address(Config::uploadURL(), variables),
              whileLive(this, [this](const Http::Answer& answer) { actionHandler(answer); }));
}

void standing::actionHandler(const Http::Answer& answer)
{
    const QJsonObject list = Wire::jsonObject(answer);
    if (Wire::state(list) != 1 || !shows(State::Open))
        return;
    const QJsonArray entries = list["reportstring"].toArray();
    for (int row = 0; row < rows && row < entries.size(); ++row)
        fillRow(row, entries[row].toObject());
}

void standing::fillRow(int row, const QJsonObject& entry)
{
    for (const auto& [text, member] : columns)
        child<TextField>(text + QString::number(row))
            ->setText(Wire::toText(entry[member].toVariant()).value_or(""));

    child(photoHolder + QString::number(row))->setOpacity(0);
    m_imgloaders[row] = std::make_unique<QObject>();
    const QString userpic = entry["userpic"].toString();
    if (const auto address = Config::photoURL(userpic); address && userpic != noPhoto) {
        Resources::loadImage(*address, m_imgloaders[row].get(),
                             whileLive(this, [this, row](const QImage& photo) { imageLoaded(row, photo); }));
    }
}

void standing::imageLoaded(int row, const QImage& photo)
{
    if (photo.isNull())
        return;
    auto* holder = child<Bitmap>(photoHolder + QString::number(row));
    holder->setImage(photo);
    holder->setOpacity(1);
}

void standing::resetalltext()
{
    for (int row = 0; row < rows && shows(State::Open); ++row)
        fillRow(row, {});
}
