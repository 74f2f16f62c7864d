pragma ComponentBehavior: Bound
import QtQuick
import Phonics.Theme

// Face 2 of the registration card.
Item {
    HelpButton { name: "QuestionMark"; x: 546; y: 10 }

    Caption { id: lead; x: 36; y: 60; height: 32; text: "Your Teacher ID: "; font.bold: false }
    Label { name: "teacherid"; x: lead.x + lead.width + 2; y: 60; width: 400; height: 32; horizontalAlignment: Text.AlignLeft }

    Repeater {
        model: 5

        Rectangle {
            id: slot

            required property int index

            x: 30; y: 100 + index * 52; width: row.width; height: row.height
            radius: 14
            color: Theme.cream
            border { width: 2; color: Theme.chosen }

            Caption { anchors.fill: parent; text: slot.index + 1; color: Theme.quietInk; font.bold: false; visible: row.currentFrame === 1 }
            ClassRow { id: row; name: "classv" + (slot.index + 1) }
        }
    }

    Button { name: "addclassbut"; x: 380; y: 100; width: 190; label: "ADD A CLASS" }
    Button { name: "deleteclassbut"; x: 380; y: 152; width: 190; label: "REMOVE LAST"; color: Theme.quietInk }
    MessageClip {
        name: "TeacherIDError"
        kind: "TeacherIDError4_24"
        x: 380; y: 208; width: 190; height: 144
        horizontalAlignment: Text.AlignHCenter
        notes: [3]
    }
    Button { name: "btnsubmit"; x: 169; y: 368; width: 262; label: "SUBMIT"; color: Theme.green }
}
