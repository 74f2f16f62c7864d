import QtQuick
import Phonics.Theme

// The look of both back buttons. It is centred in the side column when its parent stands at x 34.5.
RoundButton {
    x: -16.5
    size: 64
    label: "Back"
    glyph: "left"
}
