import QtQuick
import Phonics.Theme

// Covers a small button while its work is under way.
Rectangle {
    width: 48
    height: 44
    radius: 14
    color: Theme.white

    Spinner { anchors.centerIn: parent }
}
