import QtQuick
import Phonics.Browse
import Phonics.Platform
import Phonics.Theme

CourseEntryBase {
    id: entry

    property string label
    property alias picture: icon.name

    x: 10
    width: 80
    height: 86
    Accessible.role: Accessible.PageTab
    Accessible.name: label
    Accessible.selected: chosen
    Accessible.onPressAction: activate()

    Surface {
        anchors.fill: parent
        color: entry.chosen ? Theme.chosen : Theme.white
        sunken: entry.pressed

        Rectangle {
            anchors.fill: parent
            visible: entry.chosen
            radius: 18
            color: "transparent"
            border { width: 2.5; color: Theme.tintInks[1] }
        }
        Clip {
            name: "titlepic"
            x: 17; y: 10

            Picture { id: icon; size: 46 }
        }
        Caption { x: 6; y: 57; width: 68; height: 24; size: 15; text: entry.label }
    }
}
