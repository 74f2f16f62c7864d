import QtQuick
import Phonics.Browse
import Phonics.Platform
import Phonics.Theme

LessonIconButtonBase {
    id: button

    property string label
    property string group

    width: 452
    height: 54
    touchMargin: 5
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: activate()

    Surface {
        anchors.fill: parent
        radius: 14
        sunken: button.pressed

        Bitmap { name: "picture"; x: 6; y: 2; width: 50; height: 50 }
        Caption {
            x: 72; width: 210; height: 54
            size: 24
            text: button.label
            horizontalAlignment: Text.AlignLeft
        }
        Caption {
            x: 288; width: 104; height: 54
            size: 15
            text: button.group
            color: Theme.quietInk
            font.bold: false
            horizontalAlignment: Text.AlignRight
        }
        Picture { name: "play"; x: 404; y: 7; size: 40 }
    }
}
