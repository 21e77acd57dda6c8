import Kit

Icon { objectName: "flyingCoin"; name: "coin"; size: 34 }
