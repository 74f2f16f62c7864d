import QtQuick
import Phonics.Theme

// A field of a form. It starts on its placeholder; addresses, passwords and IDs are `literal`.
Field {
    property bool literal: secret

    width: 262
    text: placeholder
    inputMethodHints: literal ? Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText : Qt.ImhNone
}
