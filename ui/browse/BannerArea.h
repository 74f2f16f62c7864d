#pragma once

#include "platform/stage/Clip.h"

class QJsonObject;

/// The side bar's place for a banner. Banners are listed in AdvertisementBar and kept in private storage.
class BannerArea : public Clip {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Asks the service host for its banners, downloads them if their date is new, and shows one.
    void fetchBanners();
    void showShippedBanner();

private:
    struct Banner {
        QString picture; ///< The file name.
        QString link;
    };
    using Show = std::function<void(const Banner&)>;

    static void takeList(const QJsonObject& list, const Show& show);
    static void download(const Banner& banner, const Show& show);

    void showStored(const Banner& banner);
    void addPicture(const QImage& image);
    void openLink() const;

    Banner m_current;
};
