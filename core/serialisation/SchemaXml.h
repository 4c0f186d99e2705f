// A compiled XML schema, shared by the schema collections of the XML layer, and validation
// against a collection.
#pragma once

#include <memory>
#include <optional>

#include "core/serialisation/DocumentXml.h"

struct _xmlSchema;

namespace qv {

class TSchemaXml {
public:
  TSchemaXml(_xmlSchema* ASchema, std::unique_ptr<TDocumentXml> ADocument);
  ~TSchemaXml();
  TSchemaXml(const TSchemaXml&) = delete;
  TSchemaXml& operator=(const TSchemaXml&) = delete;
  _xmlSchema* Schema() const { return FSchema; }

private:
  _xmlSchema* FSchema;
  // The compiled schema may point into its source document, which stays ours.
  std::unique_ptr<TDocumentXml> FDocument;
};

// Nothing when ADocument conforms to the schema of its root's namespace; otherwise the first
// error, a root of a namespace without schema being one.
std::optional<TErreurChargementXml> ValiderSelonSchemas(_xmlDoc* ADocument, const TListeSchemasXml& ASchemas);

}  // namespace qv
