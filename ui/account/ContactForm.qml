import QtQuick
import Phonics.Theme

// Face 2 of the sign-in card.
Item {
    RoundButton { name: "btnCancel99"; x: 10; y: 10; label: "Back"; glyph: "left"; color: Theme.blue; ink: Theme.white }

    EmailField { name: "email"; x: 32; y: 64; width: 336; flagged: message.currentFrame === 2 }
    EntryField {
        name: "phone"
        x: 32; y: 116; width: 336
        placeholder: "Phone Number"
        inputMethodHints: Qt.ImhDialableCharactersOnly
    }
    EntryField { name: "whatsapp"; x: 32; y: 168; width: 164; placeholder: "Whatsapp ID"; literal: true }
    EntryField { name: "wechat"; x: 204; y: 168; width: 164; placeholder: "Wechat ID"; literal: true }
    NoteField {
        name: "Comment"
        x: 32; y: 220; width: 336; height: 96
        placeholder: "Leave your comment here."
        text: placeholder
    }

    MessageClip { id: message; name: "SubmitError"; kind: "SignInErrorcopy_91"; x: 32; y: 320; width: 336; notes: [1, 3] }
    CaptionButton { name: "btnSubmit"; kind: "SignInButcopy_90"; x: 32; y: 348; width: 336 }
}
