import Characters

Hair { style: "curls" }
