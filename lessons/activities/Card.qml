import QtQuick

/// A card with a picture, a word or both.
Tappable {
    id: card

    enum Verdict { Untried, Hit, Miss }

    /// {picture, text, name, tile, tricky}, each optional. A tile is tinted, as letters are; a tricky word, one
    /// that is learnt by sight, wears a heart.
    property var face: ({})
    property string text: face.text ?? ""
    property int verdict: Card.Untried
    /// Marks the card that is being spoken or has been picked up.
    property bool lit
    property int textSize: face.picture ? Math.min(42, height / 4.6) : height * 0.52
    readonly property real textHeight: !text ? 0 : face.picture ? textSize * 1.7 : height
    readonly property Look look: Look {}

    /// Shakes its head.
    function refuse() {
        shake.restart();
    }

    width: 200
    height: 250
    name: face.name ?? text.replace(/[\[\]]/g, "")

    Plate {
        color: card.lit ? card.look.sun : card.face.tile ? card.look.sky : "white"
        border.width: card.verdict === Card.Hit || card.lit ? 5 : 0
        border.color: card.verdict === Card.Hit ? card.look.green : card.look.blue
    }
    Picture {
        x: (card.width - size) / 2
        y: (card.height - card.textHeight - size) / 2 + (card.text ? 8 : 0)
        size: Math.max(0, Math.min(card.width * 0.76, (card.height - card.textHeight) * 0.8))
        source: card.face.picture ?? ""
        opacity: label.opacity
    }
    Label {
        id: label
        x: 8
        y: card.height - height
        width: card.width - 2 * x
        height: card.textHeight
        marked: card.text
        size: card.textSize
        opacity: card.verdict === Card.Miss ? 0.45 : 1
    }
    Picture {
        x: card.width - 28
        y: -8
        size: 36
        source: ["", "picture/icon-right.svg", "picture/icon-wrong.svg"][card.verdict]
    }
    Picture {
        x: -8
        y: -8
        size: 30
        source: card.face.tricky ? "picture/icon-tricky.svg" : ""
        opacity: label.opacity
    }

    SequentialAnimation on rotation {
        id: shake
        running: false
        NumberAnimation { to: -5; duration: 60 }
        NumberAnimation { to: 5; duration: 120 }
        NumberAnimation { to: 0; duration: 60 }
    }
}
