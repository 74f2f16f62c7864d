pragma ComponentBehavior: Bound
import QtQuick
import Phonics.Account
import Phonics.Platform
import Phonics.Theme

// The main screen's user card. It grows to hold its note and its buttons.
AccountCard {
    id: card

    width: 202
    height: buttons.y + (buttons.currentFrame === 2 ? 62 : 114)

    CardGround {}

    // 1 guest, 2 signed in, 3 just registered
    Clip {
        id: badge

        name: "loginjack"
        x: 21; y: 22
        totalFrames: 3

        Frame {
            on: [1, 3]

            Item {
                Picture { x: 10; y: 8; name: badge.currentFrame === 3 ? "envelope-with-arrow" : "owl"; size: 140 }
                Caption { y: 166; width: 160; height: 40; text: badge.currentFrame === 3 ? "Almost there!" : "Welcome!"; size: 21 }
            }
        }
        Frame {
            on: [2]
            UserPhoto { name: "photo" }
        }
    }
    Clip {
        name: "card"

        Label { name: "txtname"; x: 10; y: 194; width: 182; height: 42; size: 20; wrapMode: Text.Wrap }
    }
    Label {
        id: note

        name: "afterregistertxt"
        x: 12; y: 228; width: 178; height: text ? 70 : 0
        size: 15
        bold: false
        wrapMode: Text.WordWrap
    }

    // 1 guest, 2 signed in, 3 the sign-out question
    Clip {
        id: buttons

        name: "signin_text"
        x: 21; y: 238 + note.height
        totalFrames: 3

        Frame {
            on: [1]

            Item {
                CaptionButton { name: "but_signin"; kind: "SignIn_769" }
                CaptionButton { name: "but_signup"; kind: "Register_770"; y: 52 }
            }
        }
        Frame {
            on: [2]
            CaptionButton { name: "btnSignout"; kind: "SignOutBut_775" }
        }
        // The answers lie clear of SIGN OUT, so that a double tap gives none.
        Frame {
            on: [3]

            Item {
                Caption { width: 160; height: 44; text: "Sign out now?"; font.bold: false }
                CaptionButton { name: "but_yes"; kind: "SignIncopy_777"; y: 52; width: 76 }
                CaptionButton { name: "but_no"; kind: "Registercopy_778"; x: 84; y: 52; width: 76 }
            }
        }
    }

    CloseButton { name: "closebut"; x: 162; y: -4; visible: false }
}
