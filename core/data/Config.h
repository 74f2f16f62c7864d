#pragma once

#include "core/model/CatalogueModels.h"
#include "core/model/UserInfo.h"

#include <QStringList>

/// The state that more than one screen needs, and the shared constants. Nothing of it is saved.
/// An unset text reads "null" wherever it is sent or stored; see `Wire::text`.
struct Config {
    Config() = delete;

    static inline std::optional<UserInfo> CurrentUser;
    static inline std::optional<QString> teacherid;
    /// The class whose lesson lights a teacher sees and switches.
    static inline std::optional<QString> currentclassid;
    /// The module whose panel was opened last.
    static inline std::optional<QString> LessonCode;

    static inline std::optional<QString> accessLatitude;
    static inline std::optional<QString> accessLongitude;
    /// The device key, until a sign-in replaces it with the user's display name.
    static inline std::optional<QString> loginaccessUsername;
    /// Identifies the open access record.
    static inline std::optional<QString> loginaccessStarttime;

    static inline qint64 SubjectID = 0;
    static inline std::optional<SubjectModel> CurrentSubject;
    static inline std::optional<CourseModel> CurrentCourse;
    static inline std::optional<SyllabusModel> CurrentSyllabus;

    /// The lesson player's progress code.
    static inline std::optional<QString> swfPath;
    /// The card field or card button pressed last; it tells the on-screen keyboard where to type.
    static inline std::optional<QString> menuButtonClick;
    static inline std::optional<QString> bookClick;
    static inline QStringList picArray;

    // Settings, fixed when the app is built; the command line can name another service host.
    static QString serviceHost;
    static const QString imageHost;
    static const QString packageId;

    static constexpr auto dbPath = "res/t.sqlite";
    static constexpr qreal UI_Menu_Width = 60;
    static constexpr bool isDebug = false;

    static constexpr int stageWidth = 1280;
    static constexpr int stageHeight = 736;
    static constexpr qreal scale = 1;
    static constexpr qreal UI_Course_Book_Width = 450;
    static constexpr qreal UI_Course_Book_Height = 80;
    static constexpr qreal UI_Course_Level_Width = 450;
    static inline bool isQuitWelcome = false;
    static inline std::optional<QString> apkPath;
    static inline std::optional<QString> clickaccess;

    /// The user service.
    static QString UserURL();
    /// The teaching service.
    static QString uploadURL();
    /// Where the movies lie, relative to the documents directory.
    static QString expansionFile();
    /// A photo of the photo folder; nothing for a name that is not a plain file name.
    static std::optional<QString> photoURL(const QString& name);

    /// True when there is a current user other than the guest.
    static bool isSignedIn();

    static void storeLocation(double latitude, double longitude);
    /// The last position fix as records carry it.
    static QString locationText();
};
