/*
 * Fetches the host's list of banners, stores the pictures and shows one with its link. takeList
 * compares the list's date with the stored one: if they match, a stored banner is shown at once,
 * otherwise the table is replaced and the pictures are downloaded. Both ways lead to showStored,
 * which reads the picture from private storage. The static steps know nothing of the widget and
 * reach it through the Show callback.
 */
#include "ui/browse/BannerArea.h"

#include "core/Sqlite.h"
#include "core/Wire.h"
#include "core/data/Config.h"
#include "platform/device/Directories.h"
#include "platform/media/Bitmap.h"
#include "platform/net/Resources.h"

#include <QDesktopServices>
#include <QJsonArray>
#include <QSaveFile>

namespace {

QUrl bannerAddress(const QString& file)
{
    return Config::serviceHost + "/advertisement_banner/" + file;
}

} // namespace

void BannerArea::fetchBanners()
{
    const Show show = whileLive(this, [this](const Banner& banner) { showStored(banner); });
    Http::get(bannerAddress("advertisement.asp"), [show](const Http::Answer& answer) {
        if (const QJsonObject list = Wire::jsonObject(answer); list["pngfile"].isArray())
            takeList(list, show);
    });
}

void BannerArea::showShippedBanner()
{
    Resources::loadImage("res/advert/advert1.png", this, [this](const QImage& image) { addPicture(image); });
}

void BannerArea::takeList(const QJsonObject& list, const Show& show)
{
    const QString date = list["date"].toString();
    Sqlite db(Config::dbPath);
    const auto first = db.SelectRow("SELECT picture, link, time FROM AdvertisementBar ORDER BY rowid");
    // The rows are written together with one date, so the first one speaks for the table. An empty
    // table gives no row, and the list counts as new.
    if (first && first->value("time").toString() == date)
        return show({first->value("picture").toString(), first->value("link").toString()});

    QList<Banner> banners;
    const QJsonArray files = list["pngfile"].toArray();
    for (qsizetype index = 0; index < files.size(); ++index) {
        // The link is looked up by the file's place in the received list, so a skipped name does
        // not shift it: if the second of three is dropped, the third keeps its own link.
        if (const QString file = files[index].toString(); Directories::isPlainFileName(file))
            banners.append({file, list["link_address"][index].toString()});
    }
    db.transaction([&] {
        db.ExecuteSql("DELETE FROM AdvertisementBar");
        for (const Banner& banner : std::as_const(banners))
            db.ExecuteSql(
                "INSERT INTO AdvertisementBar (picture, link, time) VALUES (:picture, :link, :time)",
                {{":picture", banner.picture}, {":link", banner.link}, {":time", date}});
    });
    // All are stored; the last one is shown.
    for (const Banner& banner : std::as_const(banners))
        download(banner, &banner == &banners.constLast() ? show : Show());
}

void BannerArea::download(const Banner& banner, const Show& show)
{
    Http::get(bannerAddress(banner.picture), [banner, show](const Http::Answer& bytes) {
        if (!bytes)
            return;
        // QSaveFile replaces an earlier file of that name at commit, so a failed write leaves the
        // old picture whole.
        QSaveFile file(Directories::privateStorage().filePath(banner.picture));
        if (!file.open(QFile::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit())
            qWarning("The banner %s cannot be stored", qPrintable(banner.picture));
        else if (show)
            show(banner);
    });
}

void BannerArea::showStored(const Banner& banner)
{
    if (!Directories::isPlainFileName(banner.picture))
        return;
    const QString path = Directories::privateStorage().filePath(banner.picture);
    Resources::loadImage(path, this, [this, banner](const QImage& image) {
        if (image.isNull())
            return;
        addPicture(image);
        // Set once the picture has loaded, so a click opens the link of the banner on show.
        m_current = banner;
        on(Input::Click, "openLink", [this] { openLink(); });
    });
}

void BannerArea::addPicture(const QImage& image)
{
    // A 400 by 100 picture in an area of 200 by 200 is shown at 200 by 50.
    if (!image.isNull())
        addChild(std::make_unique<Bitmap>(image))
            ->setSize(QSizeF(image.size()).scaled(size(), Qt::KeepAspectRatio));
}

void BannerArea::openLink() const
{
    // Any other scheme would let the list start a program or open a file.
    if (const QUrl link(m_current.link); link.scheme() == "http" || link.scheme() == "https")
        QDesktopServices::openUrl(link);
}
