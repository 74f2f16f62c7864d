import QtQuick

/// A centred line of text that shrinks to fit its width.
Text {
    /// The text, in which letters between "[" and "]" stand out.
    property string marked
    property int size: 40
    readonly property Look look: Look {}

    text: marked.replace(/\[/g, `<font color="${look.blue}">`).replace(/\]/g, "</font>")
    textFormat: Text.StyledText
    color: look.ink
    font.family: "Andika"
    font.bold: true
    font.pixelSize: size
    // A ligature would join letters that a child must see apart.
    font.letterSpacing: 0.5
    fontSizeMode: Text.HorizontalFit
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
