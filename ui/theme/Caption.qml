import QtQuick

// A fixed text: centred, never read as markup, and shrunk rather than cut when it is given too small a box.
Text {
    property real size: 17

    color: Theme.ink
    font.family: Theme.family
    font.pixelSize: size
    font.bold: true
    fontSizeMode: Text.Fit
    minimumPixelSize: 9
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    // The face leaves room for stacked accents, which sets English lines far apart.
    lineHeight: wrapMode !== Text.NoWrap || text.includes("\n") ? 0.78 : 1
}
