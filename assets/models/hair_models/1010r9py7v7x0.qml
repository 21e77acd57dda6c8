import Characters

Hair { style: "spikes" }
