// The manual's page and pictures are all resources; this library holds no code of its own.
