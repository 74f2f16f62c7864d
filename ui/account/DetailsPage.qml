pragma ComponentBehavior: Bound
import QtQuick
import Phonics.Platform
import Phonics.Theme

// Face 1 of the registration card.
Item {
    id: page

    property bool forStartScreen

    CloseButton { name: "btnCancel"; x: 546; y: 10 }

    EntryField { id: firstName; name: "firstname"; x: 30; y: 64; placeholder: "First Name" }
    EntryField { id: lastName; name: "lastname"; x: 308; y: 64; placeholder: "Last Name" }
    EmailField { id: email; name: "username"; x: 30; y: 134 }
    EntryField { id: password; name: "password"; x: 308; y: 134; placeholder: "Password"; secret: true }
    EntryField {
        name: "repassword"
        x: 30; y: 204
        placeholder: "Repeat Password"
        secret: true
        visible: page.forStartScreen
    }
    CaptionButton { name: "butnext"; kind: "ButNext_8"; x: 169; y: 208; width: 262; visible: !page.forStartScreen }

    Frame {
        on: [1]

        Item {
            MessageClip { name: "FirstNameError"; kind: "FirstNameError_10"; x: 30; y: 108; field: firstName }
            MessageClip { name: "LastNameError"; kind: "FirstNameError_10"; x: 308; y: 108; field: lastName }
            MessageClip { name: "EmailError"; kind: "EmailError_12"; x: 30; y: 178; field: email }
            MessageClip { name: "PasswordError"; kind: "FirstNameError_10"; x: 308; y: 178; field: password }
        }
    }
}
