pragma ComponentBehavior: Bound
import QtQuick
import Phonics.Platform
import Phonics.Theme

// Face 1 of the sign-in card. Its fields and buttons last; its messages are new each time the face shows.
Item {
    id: form

    // The card grows to hold an answer.
    property real answerHeight: 0
    readonly property real room: 302 + answerHeight

    CloseButton { name: "btnCancel"; x: 346; y: 10 }
    EmailField { id: username; name: "username"; x: 32; y: 64; width: 336 }
    EntryField { id: password; name: "password"; x: 32; y: 134; width: 336; placeholder: "Password"; secret: true }
    CaptionButton { name: "btnLogin"; kind: "SignInBut_81"; x: 32; y: 204; width: 336 }
    Clip {
        id: forgot

        name: "btnforgotpassword"
        x: 100; y: 252; width: 200; height: 44
        Accessible.role: Accessible.Link
        Accessible.name: link.text
        Accessible.onPressAction: activate()

        Caption {
            id: link

            anchors.fill: parent
            text: "FORGOT PASSWORD?"
            size: 14
            color: forgot.pressed ? Theme.ink : Theme.blue
            font.underline: forgot.pressed
        }
    }

    Frame {
        on: [1]

        Item {
            MessageClip { name: "EmailError"; kind: "EmailError2_82"; x: 32; y: 108; width: 336; field: username }
            MessageClip { name: "PasswordError"; kind: "PasswordError2_83"; x: 32; y: 178; width: 336; field: password }
            MessageClip {
                id: answer

                name: "SignInError"
                kind: "SignInError_84"
                x: 26; y: 294; width: 348; height: 48
                horizontalAlignment: Text.AlignHCenter
                notes: [5]

                Frame {
                    on: [2]
                    Button { name: "ContactUs"; x: 84; y: 54; width: 180; label: "CONTACT US"; color: Theme.quietInk }
                }
                Frame {
                    on: [3]

                    Item {
                        Button { name: "butverifyemail"; x: 6; y: 54; label: "SEND AGAIN"; color: Theme.green }
                        Button { name: "butno1"; x: 182; y: 54; label: "NOT NOW"; color: Theme.quietInk }
                    }
                }
            }
            MessageClip {
                id: note

                name: "message"
                kind: "message"
                x: 26; y: 294; width: 348; height: 48
                horizontalAlignment: Text.AlignHCenter
                notes: [3]
            }
            Binding {
                target: form
                property: "answerHeight"
                value: answer.currentFrame === 2 || answer.currentFrame === 3 ? 112 : answer.text || note.text ? 54 : 0
                restoreMode: Binding.RestoreNone
            }
        }
    }
}
