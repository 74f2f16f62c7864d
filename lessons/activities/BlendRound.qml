pragma ComponentBehavior: Bound

import QtQuick

/// Sound out a word grapheme by grapheme, then say it: the card turns over by itself to show and blend it, or
/// at once when tapped.
///
/// round: {pieces: [{text, part}], sounds, word, check}. A piece's part is its index among the sounds; the two
/// halves of a split spelling share one.
Round {
    id: blend

    property int sounded
    property bool blended
    readonly property bool ready: sounded === round.sounds.length
    /// The part that is being heard, or -1.
    property int touched: -1
    readonly property int heard: blended ? voice.index : voice.current === round.sounds[touched] ? touched : -1

    function sound(part) {
        touched = part;
        if (part !== sounded) {
            voice.say([round.sounds[part]]);
        } else if (++sounded < round.sounds.length) {
            voice.say([round.sounds[part]]);
        } else {
            voice.say([round.sounds[part], round.check], () => pause.start());
            cover.beckon();
        }
    }

    function reveal() {
        if (blended)
            return;
        pause.stop();
        blended = true;
        win(round.sounds.concat(round.word.sound));
    }

    // Time for the child to say the word before the card says it.
    Timer { id: pause; interval: 1500; onTriggered: blend.reveal() }

    Card {
        id: cover
        anchors.horizontalCenter: parent.horizontalCenter
        y: 100
        width: 230
        height: 210
        face: blend.blended ? blend.round.word : { picture: "picture/red-question-mark.svg", name: "Which word?" }
        textSize: face.picture ? 38 : 56
        opacity: blend.ready ? 1 : 0.45
        verdict: blend.blended ? Card.Hit : Card.Untried
        wanted: blend.ready
        onTapped: {
            if (!blend.ready) {
                blend.voice.say(blend.round.prompt);
                return;
            }
            blend.reveal();
        }
    }

    Row {
        id: row
        anchors.horizontalCenter: parent.horizontalCenter
        y: 346
        spacing: blend.blended ? 2 : 18

        Behavior on spacing { NumberAnimation { duration: 900; easing.type: Easing.InOutQuad } }

        Repeater {
            model: blend.round.pieces.length

            Card {
                id: tile

                required property int index
                readonly property int part: blend.round.pieces[index].part
                readonly property bool opensSplit: blend.round.pieces[index + 2]?.part === part
                readonly property bool closesSplit: blend.round.pieces[index - 2]?.part === part

                width: Math.min(112, 700 / blend.round.pieces.length - 18)
                height: 116
                face: ({ text: blend.round.pieces[index].text, tile: true })
                textSize: 68
                lit: blend.heard === part
                wanted: blend.sounded === part
                onTapped: blend.sound(part)

                // The sound button: a dot under one letter, a bar under several, a longer one for a split pair.
                Rectangle {
                    readonly property int reach: tile.text.length > 1 ? 32 : 9

                    x: tile.width / 2 - reach
                    y: tile.height + (tile.opensSplit ? 44 : 20)
                    width: 2 * reach + (tile.opensSplit ? 2 * (tile.width + row.spacing) : 0)
                    height: tile.opensSplit ? 10 : 18
                    radius: 9
                    visible: !tile.closesSplit
                    color: tile.part < blend.sounded ? blend.look.green : tile.wanted ? blend.look.blue : blend.look.sand

                    Rectangle { y: -24; width: 10; height: 34; radius: 5; color: parent.color; visible: tile.opensSplit }
                    Rectangle { x: parent.width - width; y: -24; width: 10; height: 34; radius: 5; color: parent.color; visible: tile.opensSplit }
                }
                Picture {
                    x: tile.width / 2 - 14
                    y: tile.height - 24
                    size: 56
                    visible: tile.wanted && !tile.closesSplit
                    source: "picture/backhand-index-pointing-up.svg"
                }
            }
        }
    }
}
