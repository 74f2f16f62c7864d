import QtQuick
import Phonics.Platform
import Phonics.Theme

// The bottom bar. It lies on top of the bottom strip, so it is only an outline and takes no taps.
Clip {
    name: "bookBtnBottom"

    Rectangle {
        width: 760
        height: 42
        radius: 21
        color: "transparent"
        border { width: 2; color: Theme.sideBar }
    }
}
