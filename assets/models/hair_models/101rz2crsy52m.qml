import Characters

Hair { style: "ponytail" }
