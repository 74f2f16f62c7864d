import QtQuick
import Phonics.Account
import Phonics.Browse
import Phonics.Records
import Phonics.Theme

// Objects start in the order in which they stand here: the account controller loads the user, the class chooser
// picks the class, and only then do the menu's lights read their rows. Depth is set apart from that, by z.
Item {
    // Accounts
    BookScene { name: "mainScene" }
    NameButton { name: "loginsignup"; x: 850; y: 10; z: 3 }
    UserCard { name: "cardUser2"; z: 3; visible: false }
    SignInCard { name: "cardLogin2"; z: 5; visible: false }
    RegistrationCard { name: "cardReg2"; z: 5; visible: false }
    BottomMessage { name: "bottommessage"; x: 116; y: 503; z: 2 }
    Label { name: "teacherid"; x: 330; y: 503; z: 2; width: 290; height: 44; size: 16; horizontalAlignment: Text.AlignLeft }

    // Teaching records
    ClassChooser { name: "classset"; x: 116; y: 503; z: 2 }
    RefreshButton { name: "Refresh"; x: 813.15; y: 512; z: 2 }
    FetchNote { name: "fetchfailed"; x: 861; y: 494; z: 2 }
    UploadButton { name: "uploadbutton"; x: 753; y: 503; z: 2 }
    RankingPanel { name: "standing"; z: 4 }
    ReportPanel { name: "reportframe"; z: 4 }
    PointsPopup2 { name: "pointsMC" }

    // The lesson menu
    MenuHost { name: "menuMC" }

    // Browsing
    SideBar { name: "sidebar"; z: 1 }
    CourseList { name: "courseList"; y: 62; z: 1 }
}
