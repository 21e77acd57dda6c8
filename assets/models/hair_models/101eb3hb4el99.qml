import Characters

Hair { style: "quiff" }
