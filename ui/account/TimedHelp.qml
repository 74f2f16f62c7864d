import QtQuick
import Phonics.Account

TimedHelpBase {
    property alias tip: bubble.tip

    width: bubble.width
    height: bubble.height
    solid: false

    Bubble {
        id: bubble

        text: "The \"Teacher ID\" helps you to inform your parents/students how could they link to you. It is a unique ID \n"
              + "in our database."
    }
}
