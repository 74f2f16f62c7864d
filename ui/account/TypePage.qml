pragma ComponentBehavior: Bound
import QtQuick
import Phonics.Platform
import Phonics.Theme

// Face 4 of the registration card. What holds an entry lasts; the rest is new each time the face shows. The
// teacher's own row, the Teacher ID with its label and help, is not for a student.
Item {
    id: page

    readonly property bool forTeacher: type.currentFrame !== 3

    TypeChoice { id: type; name: "typechoose"; x: 30; y: 64 }
    EntryField { id: teacherId; name: "teacherid"; x: 226; y: 172; width: 290; literal: true; visible: page.forTeacher; Accessible.name: "Teacher ID" }
    Clip {
        id: optIn

        name: "softwareupgrade"
        x: 30; y: 254; width: 540; height: 44
        totalFrames: 2
        Accessible.role: Accessible.CheckBox
        Accessible.name: offer.text
        Accessible.checked: currentFrame === 2
        Accessible.onPressAction: activate()

        Rectangle {
            y: 7; width: 30; height: 30
            radius: 8
            scale: optIn.pressed ? 0.9 : 1
            color: optIn.currentFrame === 2 ? Theme.green : Theme.white
            border { width: 2; color: optIn.currentFrame === 2 ? Theme.green : Theme.outline }

            Glyph { anchors.centerIn: parent; kind: "check"; size: 18; color: Theme.white }
        }
        Caption {
            id: offer

            anchors { fill: parent; leftMargin: 42 }
            text: "Send me information about software upgrading and services."
            size: 16
            font.bold: false
            horizontalAlignment: Text.AlignLeft
        }
    }

    Frame {
        on: [4]

        Item {
            Caption {
                x: 30; y: 172; width: 190; height: 44
                visible: page.forTeacher
                text: "Teachers: choose your\nown Teacher ID"
                size: 16
                horizontalAlignment: Text.AlignLeft
            }
            HelpButton { name: "QuestionMark"; x: 526; y: 172; visible: page.forTeacher }
            Button { name: "btnCancel2"; x: 30; y: 332; width: 262; label: "Back"; color: Theme.quietInk }

            MessageClip {
                name: "ChooseError"
                kind: "ChooseError_77"
                x: 30; y: 142; width: 540
                horizontalAlignment: Text.AlignHCenter
            }
            MessageClip {
                name: "RegisterError"
                kind: "RegisterError_75"
                x: 30; y: 298; width: 540
                horizontalAlignment: Text.AlignHCenter

                Frame {
                    on: [2]
                    WaitingIndicator { x: 236 }
                }
            }
            MessageClip {
                name: "TeacherIDError"
                kind: "TeacherIDError_73"
                x: 226; y: 216
                field: teacherId

                Frame {
                    on: [3]
                    TimedHelp { x: 74 - width / 2; y: 14; tip: width / 2 + 248 }
                }
            }
        }
    }
}
