#pragma once

#include "platform/net/Http.h"
#include "platform/stage/Clip.h"

#include <array>

/// The ranking panel. Opening it sends the device's usage and shows the service's top ten.
class standing : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(RankingPanelBase)
    Q_PROPERTY(int rowCount MEMBER rows CONSTANT)

public:
    enum class State { Closed = 1, Open };

    static constexpr int rows = 10;

    void show_func();
    void closepage();
    /// Acts as the stage tab "show_recordall", or one of "show_record1" to "show_record10".
    void showStageTab(const QString& tab);
    /// Clears the rows and asks for that stage's list.
    void getrecord(const QString& stagename);

protected:
    void init() override;

private:
    void actionHandler(const Http::Answer& answer);
    void fillRow(int row, const QJsonObject& entry);
    void imageLoaded(int row, const QImage& photo);
    void resetalltext();

    QString m_stagename;
    /// Each owns the load of one row's photo, so that a late photo never lands beside another name.
    std::array<std::unique_ptr<QObject>, rows> m_imgloaders;
};
