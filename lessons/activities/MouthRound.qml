import QtQuick

/// A face shows how a sound is made, and makes it at every tap so that the child can join in.
///
/// round: {letter, word, tip, ready, shape}. The mouth goes from `ready`, if any, to `shape` as it makes the sound.
/// The first round explains with a tip; later ones lead from the sound into a word.
Round {
    id: mouth

    property int said
    readonly property int times: round.tip ? 3 : 1
    readonly property bool sounding: isSpoken(round.letter)
    /// A sound that needs no run-up shows its shape for as long as the tip is on the page.
    readonly property string idle: round.tip && said === 0 ? round.shape : "picture/mouth-rest.svg"

    function speak() {
        said = Math.min(said + 1, times);
        voice.say(round.word ? [round.letter.sound, round.word.sound] : [round.letter.sound]);
    }

    Tappable {
        x: 24
        y: 104
        width: 400
        height: 400
        name: "Face"
        wanted: mouth.said < mouth.times
        onTapped: mouth.speak()

        Picture { size: 400; source: "picture/speaking-face.svg" }
        Picture {
            x: 100
            y: 186
            size: 200
            source: mouth.sounding ? mouth.round.shape : mouth.round.ready ?? mouth.idle
        }
    }

    Card {
        x: 500
        y: 100
        width: 150
        height: 120
        face: mouth.round.letter
        textSize: 80
        lit: mouth.sounding
        onTapped: mouth.voice.say([face.sound])
    }
    Card {
        x: 460
        y: 240
        width: 230
        height: 200
        visible: mouth.round.word !== undefined
        face: mouth.round.word ?? {}
        textSize: 38
        lit: mouth.isSpoken(face)
        onTapped: mouth.speak()
    }
    Label {
        x: 440
        y: 232
        width: 272
        height: 214
        size: 26
        font.bold: false
        fontSizeMode: Text.FixedSize
        lineHeight: 0.8
        wrapMode: Text.Wrap
        marked: mouth.round.tip ?? ""
    }

    Stars { x: 523; y: 480; visible: mouth.times > 1; count: mouth.times; earned: mouth.said }
    NextButton { visible: mouth.said === mouth.times; onTapped: mouth.activity.advance() }
}
